#pragma once
// The file in the cell: two timed prompts, each with its own fail screen, then the closet.

#include "escape/ScriptedClip.h"

namespace escape::scene {

class FileCellScene_354 final : public ScriptedClip {
public:
    FileCellScene_354()
    {
        at(351, {Step::attach({"timed1"})});
        at(442, {Step::recordFail("file1fail")});
        at(471, {Step::countDisplay()});
        at(492, {Step::attach({"failretry"}), Step::advertRequest(), Step::attach({"retrystart", "menu"})});
        at(498, {Step::stop()});
        on("timed1", {Step::playFrom("guard1attack")});
        on("failretry", {Step::playFrom("FileRetry")});
        on("retrystart", {Step::documentPlays("MainMenu")});
        on("menu", {Step::documentPlays("title")});

        at(578, {Step::attach({"timed2"})});
        at(658, {Step::recordFail("file2fail")});
        at(674, {Step::countDisplay()});
        // The second fail screen asks for no advert.
        at(690, {Step::attach({"failretry2", "retrystart2", "menu2"})});
        at(696, {Step::stop()});
        on("timed2", {Step::playFrom("guard2attack")});
        on("failretry2", {Step::playFrom("guard1attack")});
        on("retrystart2", {Step::documentPlays("MainMenu")});
        on("menu2", {Step::documentPlays("title")});

        at(1068, {Step::documentShows("Closet")});
    }
};

} // namespace escape::scene
