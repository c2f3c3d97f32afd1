#pragma once
// The one place where the application plays sounds by name: effect sounds with a limit on how many of one
// name overlap and optional numbered channels, the background music, and the switches and volumes of the
// settings screen.

#include "runtime/core/Event.h"
#include "tkit/sound/BgmPlayer.h"
#include "tkit/sound/QoSound.h"
#include "tkit/utils/core/Singleton.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace common::center {

using runtime::core::Ref;
using tkit::sound::QoSound;

class SoundCenter : public tkit::utils::core::Singleton {
public:
    using StopCallback = tkit::sound::BgmPlayer::StopCallback;

    // The channel argument that puts a sound on no channel.
    static constexpr int NO_CHANNEL = -1;
    // The fade time the music player gets from the sound centre.
    static constexpr int BGM_DELAY = 500;

    static Ref<SoundCenter> getInstance() { return getInstanceOrCreate<SoundCenter>(); }

    // Starts an effect sound; none when the effect switch is off, the name is empty or more than
    // SysSetting::maxSoundChannel counted sounds of the name are under way. A name with commas is a list:
    // one of its entries is played. A sound on a channel stops the one held there before.
    Ref<QoSound> play(std::string_view name, double volume = 1, double pan = 0, int channel = NO_CHANNEL,
        bool count = true, int loop = 1);
    // Switches the music to the name (one entry of a list) unless the switch is off or that music is
    // already current; restartSame switches even then, to a new object from the beginning.
    void bgmPlay(std::string_view name, const StopCallback& onStop = nullptr, bool restartSame = false);
    // Pauses the music whatever the switch says.
    void bgmPause();
    // Resumes the music while the switch is on.
    void bgmContinue();
    // Fades the music out and stops it; no music is current afterwards.
    void bgmStop(const StopCallback& onStop = nullptr);
    bool bgmIsPlaying() const;

    // A new sound object around the sound that the sound store gives for the name.
    Ref<QoSound> getQoSound(const std::string& name) const;
    // Stops the sound held on the channel, if any; it stays held there.
    void stopSound(int channel);

    double bgmVolume() const { return bgmVolume_; }
    // Also the music player's volume.
    void setBgmVolume(double value);
    double effectVolume() const { return effectVolume_; }
    // Applies to the effect sounds started from now on.
    void setEffectVolume(double value) { effectVolume_ = value; }
    // The switches change nothing that already plays.
    bool bgmEnable() const { return bgmEnable_; }
    void setBgmEnable(bool value) { bgmEnable_ = value; }
    bool effectEnable() const { return effectEnable_; }
    // Also holds for the `sound` lines of the skins' clips, which the runtime plays by itself.
    void setEffectEnable(bool value);

    // How many counted sounds of the name are under way: started, and neither ended by themselves nor
    // stopped, refused a channel or failed. 0 for a name never played.
    int soundCount(const std::string& name) const;
    // Whether the name has been played, so that it has a count.
    bool hasCount(const std::string& name) const { return counted_.contains(name); }
    // The sound last started on the channel; none when there is none.
    Ref<QoSound> channelSound(int channel) const;
    // The name last handed to the music player; none at first and after bgmStop.
    const std::optional<std::string>& bgmName() const { return bgmName_; }

protected:
    void constructed() override;

private:
    // Whether a sound still takes its place in its name's count; a paused one may go on.
    static bool underWay(const std::weak_ptr<QoSound>& held);
    // Forgets the counted sounds of the name that are no longer under way.
    void prune(const std::string& name);
    void soundComplete(runtime::core::Event& event);

    bool bgmEnable_ = true;
    bool effectEnable_ = true;
    double bgmVolume_ = 1;
    double effectVolume_ = 1;
    std::map<int, Ref<QoSound>> channels_;
    // The counted sounds of each name met so far; held weakly, since a sound that nobody keeps has ended.
    std::unordered_map<std::string, std::vector<std::weak_ptr<QoSound>>> counted_;
    std::optional<std::string> bgmName_;
};

} // namespace common::center
