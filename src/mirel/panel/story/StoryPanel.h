#pragma once
// The agency's order book of story tasks: one tab of the main story's tasks, finished ones included, and
// one of the side tasks still open. A row shows a task's name and rewards, greyed with a stamp once it is
// done and with a lock while the heroine's level or charm is short of what it asks; a click on an open row
// starts its task run, which ends on a new order book. The screen is discarded whenever it is left, so
// each opening builds its rows from the record as it is then.

#include "mirel/panel/story/StoryPanelUI.h"
#include "runtime/core/Event.h"
#include "tgu/TGUPopPanel.h"
#include "tkit/utils/core/Singleton.h"

#include <string_view>

namespace runtime::display {
class KeyboardEvent;
}

namespace mirel::panel::story {

class StoryPanel : public tgu::TGUPopPanel {
public:
    // The tutorial step shown here, and the step it moves on to.
    static constexpr double kGuideStep = 3;
    static constexpr double kGuideAfterStep = 4;
    // The values of the two tabs.
    static constexpr std::string_view kMainTab = "main";
    static constexpr std::string_view kSubTab = "sub";
    // What a row sends, bubbling, when its task is to start; the event's data is the task.
    static constexpr std::string_view START_TASK = "START_TASK";
    static constexpr const char* kCheatMessage = "作弊:解锁所有主线任务";

    static Ref<StoryPanel> getIns() { return tkit::utils::core::Singleton::getInstanceOrCreate<StoryPanel>(); }

    Ref<StoryPanelUI> ui;

    // Every show: the status bar on top and the tutorial step.
    void init() override;
    // Builds the rows of the selected tab and listens for the rows' starts.
    void switchSelect();
    void update();
    // Starts the run of the row's task; the run shows this screen out, which then goes for good.
    void startTaskHandler(runtime::core::Event& event);
    // Discards the screen and shows the agency again.
    void closeHandler();
    // With trace mode on, Escape gives the player every main task of the sheet.
    void escKeyHandler(runtime::display::KeyboardEvent& event);
    // The bar goes back to the street before the screen is disposed with it.
    void dispose() override;

protected:
    void constructed() override;

private:
    void guideCheck();
    void listenToKeys(bool on);
};

} // namespace mirel::panel::story
