/*
 * Chooses between two looks by one flag of the document's record, read when the script of frame 1
 * runs. The clip holds on frame 1 unless the value is 1; then it plays on to the stop on frame 2.
 */
#include "AchievementIcon.h"

#include "Document.h"

namespace escape {

const std::vector<AchievementIcon::Row>& AchievementIcon::icons()
{
    static const std::vector<Row> rows = {
        {"escape.ach_legal_69", "legalach"},
        {"escape.ach_sneaky_70", "sneakyach"},
        {"escape.ach_badass_71", "badassach"},
        {"escape.ach_fails_72", "failsach"},
        {"escape.ach_brawl_73", "brawlach"},
        {"escape.ach_joke_74", "jokeach"},
        {"escape.ach_bragh_75", "braghach"},
        {"escape.ach_donut_77", "donutach"},
        {"escape.ach_wanted_78", "wantedach"},
    };
    return rows;
}

// The flag is kept as a view, so its text must outlive the icon, as the literals in icons() do.
AchievementIcon::AchievementIcon(std::string_view flag)
    : flag_(flag)
{
    at(2, {Step::stop()});
}

void AchievementIcon::registerScripts()
{
    ScriptedClip::registerScripts();
    addFrameScript(1, {this, &AchievementIcon::shown});
}

void AchievementIcon::shown()
{
    stop();
    if (Document* doc = document(); doc != nullptr && doc->record().value(flag_) == 1) {
        play();
    }
}

} // namespace escape
