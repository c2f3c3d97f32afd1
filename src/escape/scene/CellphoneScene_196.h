#pragma once
// The evidence ring: six pieces, six pages turned in a ring, and only the bag convinces.

#include "escape/ScriptedClip.h"

#include <array>
#include <string>

namespace escape::scene {

class CellphoneScene_196 final : public ScriptedClip {
public:
    // The ring order of the pieces, each with the frame its page stops on; after the last, the first.
    static constexpr std::array<std::string_view, 6> kPieces = {"photo", "bag", "shovel", "device", "tape", "note"};
    static constexpr std::array<int, 6> kPageFrames = {1474, 1479, 1484, 1490, 1495, 1499};
    static constexpr std::string_view kRightPiece = "bag";

    CellphoneScene_196()
    {
        at(1473, {Step::stop(), Step::attach({"photo", "bag", "shovel", "device", "tape", "note"})});
        for (std::size_t page = 0; page < kPieces.size(); ++page) {
            // From the second page on, a page's buttons carry its number.
            std::string number = page == 0 ? "" : std::to_string(page + 1);
            std::string present = kPieces[page] == kRightPiece ? "presentsuccess" : "presentfail";
            at(kPageFrames[page],
                {Step::stop(), Step::attach({"PWleft" + number, "PWright" + number, present, "eback" + number})});
            on(kPieces[page], {Step::playFrom(kPieces[page])});
            on("PWleft" + number, {Step::playFrom(kPieces[(page + kPieces.size() - 1) % kPieces.size()])});
            on("PWright" + number, {Step::playFrom(kPieces[(page + 1) % kPieces.size()])});
            on("eback" + number, {Step::playFrom("Evidence")});
        }
        on("presentsuccess", {Step::playFrom("ESuccess")});
        on("presentfail", {Step::recordFail("cellphonefail"), Step::playFrom("efail")});

        at(2193, {Step::attach({"failretry"}), Step::advertRequest(), Step::attach({"failtostart", "menu"})});
        at(2203, {Step::countDisplay()});
        at(2206, {Step::stop()});
        at(5278, {Step::stop()});
        on("failretry", {Step::playFrom("Evidence")});
        on("failtostart", {Step::documentPlays("MainMenu")});
        on("menu", {Step::documentPlays("title")});
    }
};

} // namespace escape::scene
