#include "reel/KodSoundChannel.h"

#include "reel/KodPara.h"
#include "reel/KodReel.h"
#include "reel/KodResCenter.h"
#include "tkit/utils/debug/CT.h"

namespace reel {

using runtime::core::Value;
using tkit::sound::QoSound;
using tkit::utils::debug::CT;

namespace {

// The volume a story asks for, as the engine's volume factor makes it.
double scaled(double volume) { return volume * KodReel::getIns()->volume; }

} // namespace

KodSoundChannel::KodSoundChannel(std::string name)
    : channel(std::move(name))
{
}

void KodSoundChannel::play(const Value& para)
{
    const KodPara read(para);
    const std::string name = read.text("snd");
    const double volume = read.number("volume");
    if (sound && sound->name() == name && sound->status() == QoSound::STATUS_PLAYING) {
        // A story that plays a sound again without a time means it to be at the new volume at once.
        glide(volume, read.has("transTime") ? read.number("transTime") : 0);
        return;
    }
    Ref<QoSound> next = KodResCenter::makeIns()->getSound(name);
    stop();
    CT::trace("开始播放", name);
    sound = next;
    sound->setVolume(scaled(volume));
    sound->play(read.flag("loop") ? kEndless : 1);
}

void KodSoundChannel::setVolume(const Value& para)
{
    const KodPara read(para);
    const double volume = read.number("volume");
    const double seconds = read.number("transTime");
    CT::trace("改变音量", volume);
    if (sound) {
        glide(volume, seconds);
    }
}

void KodSoundChannel::stop()
{
    endGlide();
    if (sound) {
        sound->stop();
        sound = nullptr;
    }
}

void KodSoundChannel::glide(double volume, double seconds)
{
    endGlide();
    if (seconds <= 0) {
        sound->setVolume(scaled(volume));
        return;
    }
    tween = runtime::tween::Tween::to(sound, seconds, {{"vol", scaled(volume)}});
}

void KodSoundChannel::endGlide()
{
    if (tween) {
        tween->kill();
        tween = nullptr;
    }
}

} // namespace reel
