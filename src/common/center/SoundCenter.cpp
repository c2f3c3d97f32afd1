/*
 * Plays named effect sounds and hands music to the shared music player. For an effect, play picks
 * an entry from the name, drops ended sounds from that name's count, checks the limit and only
 * then builds, counts and starts the sound. The count holds weak references while the channels
 * hold strong ones, so a channel keeps its last sound alive after it ends. Music goes through
 * bgmPlay and bgmStop, which share the current name to avoid restarting the same piece.
 */
#include "common/center/SoundCenter.h"

#include "common/SysSetting.h"
#include "common/manager/RM.h"
#include "runtime/audio/SoundChannel.h"
#include "runtime/clip/Playback.h"
#include "runtime/core/Log.h"
#include "tkit/utils/Random.h"

#include <algorithm>
#include <cmath>

namespace common::center {

namespace {

// A name with commas stands for one of its entries, each with the same chance.
std::string pickEntry(std::string_view name)
{
    if (name.find(',') == std::string_view::npos) {
        return std::string(name);
    }
    std::vector<std::string_view> entries;
    for (std::size_t start = 0;;) {
        const std::size_t comma = name.find(',', start);
        entries.push_back(name.substr(start, comma == std::string_view::npos ? comma : comma - start));
        if (comma == std::string_view::npos) {
            break;
        }
        start = comma + 1;
    }
    // With three entries a draw of 0.5 gives 1.5, so index 1, the second entry. The clamp on the
    // next line keeps the index in range should a draw reach 1.
    const auto index = static_cast<std::size_t>(std::floor(tkit::utils::Random::draw() * double(entries.size())));
    return std::string(entries[std::min(index, entries.size() - 1)]);
}

} // namespace

void SoundCenter::constructed()
{
    Singleton::constructed();
    tkit::sound::BgmPlayer::getInstance()->setDelay(BGM_DELAY);
    runtime::clip::Playback::instance().setSoundCues(effectEnable_);
}

Ref<QoSound> SoundCenter::play(std::string_view name, double volume, double pan, int channel, bool count, int loop)
{
    if (!effectEnable_ || name.empty()) {
        return nullptr;
    }
    const std::string picked = pickEntry(name);
    // Sounds can end or lose their last owner between calls; clearing them first keeps them from
    // using up the limit.
    prune(picked);
    // The lookup creates the entry, so hasCount is true from here on even if the sound is then
    // refused. The reference stays valid below because getQoSound does not touch the map.
    std::vector<std::weak_ptr<QoSound>>& under = counted_[picked];
    if (static_cast<int>(under.size()) > SysSetting::maxSoundChannel) {
        return nullptr;
    }
    // A name that the store does not know reaches the caller here, before anything is counted.
    Ref<QoSound> sound = getQoSound(picked);
    if (count) {
        under.push_back(sound);
    }
    // A negative channel, such as NO_CHANNEL, skips this step, so the caller's reference is then
    // the only strong one kept by this code.
    if (channel >= 0) {
        Ref<QoSound>& held = channels_[channel];
        if (held) {
            held->stop();
        }
        held = sound;
    }
    // A negative volume becomes 0; otherwise the two factors multiply, so 0.5 at an effect volume
    // of 0.8 plays at 0.4.
    sound->setVolume(std::max(0.0, volume) * effectVolume_);
    sound->setPan(pan);
    // Listening starts before playback so that the completion cannot be missed.
    sound->addEventListener(QoSound::SOUND_COMPLETE, {this, &SoundCenter::soundComplete});
    sound->play(loop, 0);
    return sound;
}

void SoundCenter::bgmPlay(std::string_view name, const StopCallback& onStop, bool restartSame)
{
    if (!bgmEnable_) {
        return;
    }
    runtime::core::trace("play bgm " + std::string(name));
    std::string picked = pickEntry(name);
    // The comparison uses the entry picked, not the list: with "a,b" and "a" current, picking "a"
    // changes nothing while picking "b" switches the music.
    if (bgmName_ == picked && !restartSame) {
        return;
    }
    bgmName_ = picked;
    tkit::sound::BgmPlayer::getInstance()->play(getQoSound(picked), onStop);
}

void SoundCenter::bgmPause() { tkit::sound::BgmPlayer::getInstance()->pause(); }

void SoundCenter::bgmContinue()
{
    if (bgmEnable_) {
        tkit::sound::BgmPlayer::getInstance()->continu();
    }
}

void SoundCenter::bgmStop(const StopCallback& onStop)
{
    tkit::sound::BgmPlayer::getInstance()->stop(onStop);
    // Clearing the name lets a later bgmPlay of the same music start it again instead of returning
    // early.
    bgmName_.reset();
}

bool SoundCenter::bgmIsPlaying() const { return tkit::sound::BgmPlayer::getInstance()->playing(); }

Ref<QoSound> SoundCenter::getQoSound(const std::string& name) const
{
    // The stores exist once their owner does.
    manager::RM::getInstance();
    return runtime::core::make<QoSound>(name, manager::RM::SND->getSound(name));
}

void SoundCenter::stopSound(int channel)
{
    if (auto found = channels_.find(channel); found != channels_.end() && found->second) {
        found->second->stop();
    }
}

void SoundCenter::setEffectEnable(bool value)
{
    effectEnable_ = value;
    runtime::clip::Playback::instance().setSoundCues(value);
}

void SoundCenter::setBgmVolume(double value)
{
    bgmVolume_ = value;
    tkit::sound::BgmPlayer::getInstance()->setVolume(value);
}

int SoundCenter::soundCount(const std::string& name) const
{
    const auto found = counted_.find(name);
    if (found == counted_.end()) {
        return 0;
    }
    return static_cast<int>(std::count_if(found->second.begin(), found->second.end(), &SoundCenter::underWay));
}

Ref<QoSound> SoundCenter::channelSound(int channel) const
{
    const auto found = channels_.find(channel);
    return found == channels_.end() ? nullptr : found->second;
}

bool SoundCenter::underWay(const std::weak_ptr<QoSound>& held)
{
    const Ref<QoSound> sound = held.lock();
    if (!sound) {
        return false;
    }
    // A paused sound is accepted before the channel test below, which would otherwise drop it from
    // the count.
    if (sound->status() == QoSound::STATUS_PAUSED) {
        return true;
    }
    // Refused a channel, or its channel ended or was stopped under it (a stream that failed to load).
    return sound->status() == QoSound::STATUS_PLAYING && sound->channel() && sound->channel()->isPlaying();
}

void SoundCenter::prune(const std::string& name)
{
    if (auto found = counted_.find(name); found != counted_.end()) {
        std::erase_if(found->second, [](const auto& held) { return !underWay(held); });
    }
}

void SoundCenter::soundComplete(runtime::core::Event& event)
{
    if (const auto* sound = dynamic_cast<const QoSound*>(event.target())) {
        prune(sound->name());
    }
}

} // namespace common::center
