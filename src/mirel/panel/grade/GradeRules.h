#pragma once
// How an outfit is graded against a task, without any display: each garment part's score from what the
// task asks for, the outfit's score and its one of seven grades by the distance from the task's target,
// the rewards of a passing grade and the theme card's bonus on them.
//
//     GradeRules rules(task, record.weekWordType, GradeRules::Settings::fromSheets());
//     const auto result = rules.count(worn, zuobi);

#include "mirel/element/CardVo.h"
#include "mirel/element/ClothVo.h"
#include "mirel/element/TaskVo.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mirel::panel::grade {

class GradeRules {
public:
    // The best and the worst grade, and the worst that still passes.
    static constexpr int kBestGrade = 1;
    static constexpr int kWorstGrade = 7;
    static constexpr int kLastPassing = 4;
    // The lowest share above the target, (score - target) / target, of grades 1 to 6.
    static constexpr double kGradeFloors[] = {0.3, 0.2, 0.1, 0, -0.1, -0.2};
    // A scale word's level that stands for the whole word.
    static constexpr double kScaleFull = 6;

    // What the game settings give the grading.
    struct Settings {
        // The multiplier of a garment that has the fashion word of the day.
        double fashionAdd = 1;
        // Parts beyond this many are scaled down to it.
        std::int32_t maxClothesCount = 0;
        // The charm multipliers of grades 1 to 4.
        std::vector<double> getMl;

        // From the game settings sheet.
        static Settings fromSheets();
    };

    // The outcome of one grading, before the card bonus.
    struct Result {
        std::int32_t point = 0;
        int getLevel = kWorstGrade;
        std::int32_t ml = 0;
        std::int32_t exp = 0;
        std::int32_t money = 0;

        bool passed() const { return getLevel <= kLastPassing; }
    };

    // One reward line after the theme card: what is credited and what the line shows.
    struct Reward {
        std::int32_t amount = 0;
        std::string text;
    };

    GradeRules(const element::TaskVo& task, std::string weekWord, Settings settings);

    // The score of one garment part against the task, each step cut to 32 bits as it is stored.
    std::int32_t getClothCount(const element::ClothVo& cloth) const;
    // The outfit's score over every part held on the figure (a garment of two parts counts twice), its
    // grade and its rewards. The debug forced pass scores twice the target.
    Result count(const std::vector<runtime::core::Ref<element::ClothVo>>& parts, bool zuobi) const;
    // Whether the garment has the fashion word of the day, by its type, one of its word lists or a scale
    // level of kScaleFull or more. An empty word is no word of the day.
    bool hasFashionWord(const element::ClothVo& cloth) const;

    // The grade of a score against a target; a target of 0 gives the best grade for any positive score
    // and the worst for 0, whose share is not a number.
    static int gradeOf(std::int32_t point, std::int32_t ggfs);
    // A reward with the bonus of the current card (none: no bonus) when the card's kind is `kind`: the
    // amount raised by its share and shown followed by two spaces, "+", the share in percent and "%".
    static Reward withCard(std::int32_t amount, const element::CardVo* card, std::string_view kind);

private:
    const element::TaskVo& task_;
    std::string weekWord_;
    Settings settings_;
};

} // namespace mirel::panel::grade
