/*
 * Drives the clip by frame number. Buttons attach while playback runs on, so doing nothing carries
 * the clip into a recorded fail and then a stop. A press jumps to a label instead, and one button
 * in each of the first two pairs records its own fail before jumping. From attaching to the miss,
 * the windows last 65, 47 and 21 frames.
 */
#pragma once
// The chase: three timed prompts with shrinking windows, five fails, and the way out.

#include "escape/ScriptedClip.h"

namespace escape::scene {

class ChaseScene_628 final : public ScriptedClip {
public:
    ChaseScene_628()
    {
        at(1, {Step::stopAllSounds()});

        at(102, {Step::attach({"oneup", "onedown"})});
        at(167, {Step::recordFail("shotfail")});
        at(192, {Step::stopAllSounds(), Step::countDisplay()});
        at(209, {Step::stop()});
        at(281, {Step::stopAllSounds(), Step::countDisplay()});
        at(298, {Step::stop()});
        on("onedown", {Step::playFrom("d1")});
        on("oneup", {Step::recordFail("pillarfail"), Step::playFrom("c1")});

        at(518, {Step::attach({"twodown", "twoleft"})});
        at(565, {Step::recordFail("wallfail")});
        at(589, {Step::stopAllSounds(), Step::countDisplay()});
        at(608, {Step::stop()});
        // The only ending here that awards something; the other four just silence the sounds and
        // count a display.
        at(656, {Step::stopAllSounds(), Step::countDisplay(), Step::award("brawlach", "brawl")});
        at(678, {Step::stop()});
        on("twoleft", {Step::playFrom("f1")});
        on("twodown", {Step::recordFail("slipfail"), Step::playFrom("e1")});

        at(1303, {Step::attach({"showdown"})});
        at(1324, {Step::recordFail("dodgefail")});
        at(1333, {Step::stopAllSounds(), Step::countDisplay()});
        at(1353, {Step::stop()});
        on("showdown", {Step::playFrom("Matrix")});

        at(2098, {Step::stop()});
    }
};

} // namespace escape::scene
