#pragma once
// Moves the playheads of every clip on the stage, outer clips first, and runs the scripts of the frames
// they reach. It hangs on the stage's frame cycle through its two hooks: one central list, no event per
// clip and frame.

#include "runtime/core/Object.h"

#include <deque>
#include <vector>

namespace runtime::clip {

class MovieClip;

class Playback {
public:
    static Playback& instance();

    // A clip came onto the stage, or left it.
    void add(MovieClip& clip);
    void remove(MovieClip& clip);
    // A clip reached a frame whose lines and script have to run; a jump goes before the others, so that
    // its script runs right after the one that jumped returns.
    void arrived(MovieClip& clip, bool jumped);
    // Runs every pending frame script unless scripts are running already (then they run it).
    void runPending();
    // Whether the `sound` lines of clips play (they do until this is turned off): a game's effect switch
    // holds for its skins' cues as for the effects its code plays. `music` lines play either way.
    void setSoundCues(bool on) { soundCues_ = on; }
    bool soundCues() const { return soundCues_; }

private:
    Playback();
    static void advanceHook();
    static void scriptsHook();
    void advanceAll();
    void sortIfNeeded();

    std::vector<core::WeakRef<MovieClip>> clips_;
    std::deque<core::WeakRef<MovieClip>> queue_;
    bool sorted_ = true;
    bool busy_ = false;
    bool soundCues_ = true;
};

} // namespace runtime::clip
