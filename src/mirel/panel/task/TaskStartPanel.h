#pragma once
// One task from start to end: its story on the story stage, the dressing room in task mode, the grading,
// the after-story of a passed task, the awarded garments, the way back to the right screen, and then the
// level-up check, the broadcast of the changed player state and a save. The screen that starts a task
// builds a run with the task and itself and calls step1_prepareTask.
//
// While a run is in progress it is the registered instance of its class, so the dressing room and the
// hint box reach its task through getIns; closing it for good forgets it.

#include "mirel/element/TaskVo.h"
#include "mirel/panel/task/TaskStartPanelUI.h"
#include "tgu/TGUPopPanel.h"

#include <string>

namespace runtime::core {
class Event;
}
namespace runtime::display {
class KeyboardEvent;
}

namespace mirel::panel::grade {
class GradePanel;
}
namespace mirel::panel::dress {
class DressPanel;
}

namespace mirel::panel::task {

class TaskStartPanel : public tgu::TGUPopPanel {
public:
    static constexpr const char* kLoading = "载入中...";
    static constexpr const char* kPrepareTrace = "准备工作任务：";
    static constexpr const char* kAwardLead = "获得了 【";
    static constexpr const char* kAwardEnd = "】";
    static constexpr const char* kMainMusic = "data/bgm/bgm_mainStage.mp3";
    // The pause between the opener's leaving and the story's start.
    static constexpr double kStoryDelayMs = 400;
    // The stage's fade-out after a story.
    static constexpr double kFadeSeconds = 1;
    // Tutorial steps: the task's story shows clip kGuideAtStory and moves on; the end of a run at
    // kGuideAtEnd moves on and returns to the hub street.
    static constexpr double kGuideAtStory = 7;
    static constexpr double kGuideAfterStory = 8;
    static constexpr double kGuideAtEnd = 5;
    static constexpr double kGuideAfterEnd = 6;

    TaskStartPanel(Ref<element::TaskVo> task, Ref<tgu::TGUPopPanel> panel);

    // The run in progress, or none.
    static Ref<TaskStartPanel> getIns();
    // Whether a run is in progress.
    static bool hasIns();

    // The player's record of the task.
    Ref<element::TaskVo> task;
    // The screen that opened the run; it is shown out once the story is prepared.
    Ref<tgu::TGUPopPanel> panel;
    // The grading of this run, from the confirmed outfit until the player continues.
    Ref<grade::GradePanel> gradePanel;
    // The skip button over a story already read.
    Ref<TaskStartPanelUI> ui;

    // Pops the waiting panel and prepares the task's story; the rest of the run follows from there.
    void step1_prepareTask();
    // Skips the story that is playing and takes the skip button away.
    void skipHandler();

    // "载入中...(<file now loading>/<files>)".
    static std::string progressText(int filesLoaded, int filesTotal);
    // "获得了 【<garment name>】".
    static std::string awardText(const std::string& clothName);

    // Forgets the registration only while it is this run's, so that a run closing late never takes the
    // place of the next one.
    void removeIns() override;

protected:
    // Registers the run as its class's instance before the panel itself is built.
    void constructed() override;

private:
    // The task's story.
    void step1_progress();
    void step1_complete();
    void step2_startStory();
    void step2_complete(runtime::core::Event& event);
    void step3_dress();
    // The dressing room.
    void dropDressHandler(runtime::core::Event& event);
    void step3_over(runtime::core::Event& event);
    // The grading.
    void step4_gradeOver();
    // The after-story of a passed task.
    void step5_afterStory();
    void step5_prepareComplete();
    void step5_storycomplete(runtime::core::Event& event);
    void step5_complete();
    // The end of the run.
    void allOver();

    // Adds the story stage, listens for its end and Escape (when asked), plays the prepared script, shows
    // the skip button over a story read before and marks the story read.
    void playStory(const std::string& name, bool escapeSkips, void (TaskStartPanel::*onEnd)(runtime::core::Event&));
    // Stops listening for the story's end and Escape, fades the stage out and takes the skip button away;
    // `then` follows once the stage is gone.
    void fadeStory(void (TaskStartPanel::*onEnd)(runtime::core::Event&), void (TaskStartPanel::*then)());
    void removeStage();
    void stopDressListening();
    // Whether the record holds the task as finished, as a passing grade leaves it.
    bool taskComplete() const;
    void popWaiting();
    void showSkip();
    void hideSkip();
    void escapeHandler(runtime::display::KeyboardEvent& event);

    Ref<dress::DressPanel> dress_;
};

} // namespace mirel::panel::task
