#pragma once
// The agency's work list: the contracts the agency's worker has found, each to start or to cancel for a
// fee, and while the list has room the worker's running search counting down to its next find. A quick
// fill pays premium coins for the list to fill at once. Every way out discards the screen, and each
// opening builds it anew.

#include "mirel/panel/task/TaskPanelUI.h"
#include "tgu/TGUPopPanel.h"
#include "tkit/utils/core/Singleton.h"

namespace runtime::core {
class Event;
}

namespace mirel::panel::task {

class TaskPanel : public tgu::TGUPopPanel {
public:
    // The work list's tutorial clip comes once the first-title gift has been given.
    static constexpr const char* kGiftFlag = "work";
    static constexpr const char* kGuideFlag = "work2";

    static constexpr const char* kTitle = "提示";
    static constexpr const char* kListFull = "任务列表已满";
    static constexpr const char* kNothingToFind =
        "当前头衔似乎接不到更多的任务了，完成 <b>剧情任务</b> 来取得更高的头衔吧！";
    static constexpr const char* kNotEnoughCoins = "M币不足！";
    static constexpr const char* kRanOut = "没有更多的任务了!";

    static Ref<TaskPanel> getIns() { return tkit::utils::core::Singleton::getInstanceOrCreate<TaskPanel>(); }

    TaskPanel();

    Ref<TaskPanelUI> ui;

    // Every show: the status bar on top, the tutorial clip, the rows.
    void init() override;
    void reset() override {}
    // Lets the worker catch up on the searches that have ended, then gives the list its rows.
    void update();

    // The quick fill: asks, unless the list is full or the worker has nothing left to find.
    void fillHandler();
    void yesFillHandler();
    // A row's confirmed cancel; the event's data is the contract.
    void dropTaskHandler(runtime::core::Event& event);
    // A row's start; the event's data is the contract. The run replaces this screen.
    void startTaskHandler(runtime::core::Event& event);
    // Discards the screen and shows the agency again.
    void closeHandler();

    // The fill question: the price bold in the premium-coin colour.
    static std::string fillText();

    // The bar goes back to the street before the screen is disposed with it.
    void dispose() override;

protected:
    void constructed() override;

private:
    void guideCheck();
};

} // namespace mirel::panel::task
