/*
 * Switches the game's sound off and on by moving between two frames, whose scripts stop the
 * playhead and listen on that frame's button. A press stores the choice in the document's
 * mutedornot and sets the mixer volume. Frame 1 reads that flag when it is reached, so a button
 * shown anew while muted moves on to frame 2.
 */
#include "MuteButtonMain_46.h"

#include "Document.h"

#include "runtime/audio/Mixer.h"

namespace escape {

namespace {

constexpr int kSoundOnFrame = 1;
constexpr int kMutedFrame = 2;

void setGlobalVolume(double volume)
{
    auto transform = runtime::audio::Mixer::instance().soundTransform();
    transform.volume = volume;
    runtime::audio::Mixer::instance().setSoundTransform(transform);
}

} // namespace

std::vector<ScriptedClip::Need> MuteButtonMain_46::needs() const
{
    return {{Need::Of::Child, kSoundOnFrame, "sound"}, {Need::Of::Child, kMutedFrame, "nosound"}};
}

void MuteButtonMain_46::registerScripts()
{
    ScriptedClip::registerScripts();
    addFrameScript(kSoundOnFrame, {this, &MuteButtonMain_46::soundOnShown});
    addFrameScript(kMutedFrame, {this, &MuteButtonMain_46::mutedShown});
}

void MuteButtonMain_46::soundOnShown()
{
    stop();
    listen("sound", {this, &MuteButtonMain_46::mute});
    if (Document* doc = document(); doc != nullptr && doc->mutedornot == 1) {
        gotoAndStop(kMutedFrame);
    }
}

void MuteButtonMain_46::mutedShown()
{
    stop();
    listen("nosound", {this, &MuteButtonMain_46::unmute});
}

void MuteButtonMain_46::mute()
{
    if (Document* doc = document()) {
        doc->mutedornot = 1;
    }
    setGlobalVolume(0);
    play();
}

void MuteButtonMain_46::unmute()
{
    // The flag has to be 0 before the jump below: frame 1's script would otherwise read 1 and go
    // straight back to frame 2.
    if (Document* doc = document()) {
        doc->mutedornot = 0;
    }
    setGlobalVolume(1);
    gotoAndStop(kSoundOnFrame);
}

} // namespace escape
