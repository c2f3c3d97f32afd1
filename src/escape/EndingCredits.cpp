#include "EndingCredits.h"

namespace escape {

const std::vector<EndingCredits::Row>& EndingCredits::endings()
{
    static const std::vector<Row> rows = {
        {"escape.SneakyCredits_338", "legalach", "legal", 28, {"tryending", "menu"}, {55}, 0, 831, 850},
        {"escape.CreditsMusic1_540", "sneakyach", "sneaky", 47, {"failretry", "retrystart", "menu"}, {68, 733}, 68, 733,
            787},
        {"escape.CreditsBadAss_730", "badassach", "badass", 38, {"tryending", "menu"}, {38}, 0, 671, 679},
    };
    return rows;
}

EndingCredits::EndingCredits(const Row& row)
{
    at(row.awardFrame, {Step::award(row.flag, row.popup)});
    for (int frame : row.buttonFrames) {
        at(frame, {Step::attach(row.buttons)});
    }
    if (row.advertFrame != 0) {
        at(row.advertFrame, {Step::advertRequest()});
    }
    at(row.counterFrame, {Step::counters()});
    at(row.lastFrame, {Step::stop()});

    // The first choice screen silences what still plays as it opens.
    on("tryending", {Step::documentPlays("MainMenu")});
    on("retrystart", {Step::stopAllSounds(), Step::documentPlays("MainMenu")});
    // The choice screen before the one ending that offers a retry.
    on("failretry", {Step::stopAllSounds(), Step::documentPlays("RoofChoice")});
    on("menu", {Step::stopAllSounds(), Step::documentPlays("title")});
}

} // namespace escape
