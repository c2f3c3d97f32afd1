#pragma once
// The grading screen of a task run: the dressed figure slides onto the stage, the outfit's score counts
// up, then its grade shows, the rewards are credited (raised by the poster card when its bonus kind
// matches) and a passed task is finished; the continue button then hands back to the run. The scoring
// itself is GradeRules'. Each grading builds a new panel, and closing it discards it.
//
//     auto grading = make<GradePanel>(onGraded);
//     grading->task = task;
//     grading->poseMan = room->poseMan;
//     grading->zuobi = room->zuobi;
//     grading->preparePanel(); // takes the figure from the dressing room
//     PopCenter::POP(grading);

#include "mirel/element/TaskVo.h"
#include "mirel/panel/grade/GradePanelUI.h"
#include "mirel/panel/grade/GradeRules.h"
#include "mirel/view/PoseMan.h"
#include "tgu/TGUPopPanel.h"

#include <cstdint>
#include <functional>

namespace mirel::panel::grade {

class GradePanel : public tgu::TGUPopPanel {
public:
    // The figure comes from this far right of where it stood.
    static constexpr double kSlideFrom = 100;
    static constexpr double kSlideSeconds = 0.5;
    static constexpr double kCountMs = 2000;
    static constexpr double kShowSeconds = 0.2;
    // The burst plays from this frame.
    static constexpr int kBurstFrame = 2;

    explicit GradePanel(std::function<void()> onComplete);

    // The figure handed over from the dressing room.
    Ref<view::PoseMan> poseMan;
    Ref<element::TaskVo> task;
    // The outfit score and its grade, 1 (best) to 7.
    std::int32_t point = 0;
    int getLevel = GradeRules::kWorstGrade;
    // Charm, experience and coins earned, before the card bonus.
    std::int32_t ml = 0;
    std::int32_t exp = 0;
    std::int32_t money = 0;
    // The run's continuation, called when the player continues.
    std::function<void()> onComplete;
    // The debug forced pass from the dressing room.
    bool zuobi = false;
    Ref<GradePanelUI> ui;

    // Takes the figure into the screen and slides it in; the count starts once it is in place.
    void preparePanel();
    // Scores the outfit and counts the score up; countComplete follows at the count's end.
    void startCount();
    // Scores what the figure holds into point, getLevel, ml, exp and money.
    void count();
    // The score of one garment part.
    std::int32_t getClothCount(const element::ClothVo& cloth) const;
    // Shows the grade, credits the rewards, finishes a passed task and lets the continue button work.
    void countComplete();

protected:
    void constructed() override;

private:
    GradeRules rules() const;
    void continueHandler();
    void saveComplete();
};

} // namespace mirel::panel::grade
