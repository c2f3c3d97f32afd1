/*
 * Turns fetched or given bytes into SoundData and lets the mixer begin the channels that wait for
 * it. load() probes in the callback it hands to start(), and received() takes over the result;
 * loadBytes() probes at once and posts only the outcome, to deliver(). generation_ grows with each
 * load and close, so an outcome overtaken by a later call is dropped.
 */
#include "runtime/audio/Sound.h"

#include "runtime/audio/Decoder.h"
#include "runtime/audio/Mixer.h"
#include "runtime/audio/SoundChannel.h"
#include "runtime/core/Log.h"
#include "runtime/core/MainQueue.h"
#include "runtime/io/ErrorEvent.h"
#include "runtime/io/FetchResult.h"
#include "runtime/io/IOError.h"

namespace runtime::audio {

using core::Event;
using core::Ref;

Sound::Sound(std::string url)
    : url_(std::move(url))
{
}

void Sound::constructed()
{
    Transfer::constructed();
    if (!url_.empty()) {
        load(url_);
    }
}

void Sound::load(const io::URLRequest& request)
{
    url_ = request.url;
    ++generation_;
    // Each load has its own slot, so a dropped one that is still probing cannot write into its
    // successor's.
    auto probed = std::make_shared<std::optional<SoundData>>();
    start(request, [probed](io::FetchResult& result) {
        try {
            *probed = Decoder::probe(std::make_shared<const SoundData::Bytes>(std::move(result.bytes)));
        } catch (const DecodeError& problem) {
            throw io::IOError(problem.what());
        }
    });
    // Stored after start() has returned, since forget(), which the base class can call, clears it.
    probed_ = std::move(probed);
}

void Sound::forget()
{
    data_.reset();
    probed_.reset();
    fromMemory_ = 0;
}

void Sound::received(io::FetchResult& /*result*/)
{
    if (probed_ && probed_->has_value()) {
        data_ = std::move(**probed_);
    }
    probed_.reset();
    // Comes after data_ is set, because begin() reads it.
    Mixer::instance().soundReady(*this);
}

void Sound::loadBytes(SoundData::Bytes bytes)
{
    Transfer::close();
    forget();
    unsigned generation = ++generation_;
    // Read before the bytes are moved away.
    auto size = static_cast<std::uint64_t>(bytes.size());
    std::string error;
    try {
        data_ = Decoder::probe(std::make_shared<const SoundData::Bytes>(std::move(bytes)));
        fromMemory_ = size; // ready now, so that a sound made from bytes can be played in the same breath
    } catch (const DecodeError& problem) {
        error = problem.what();
    }
    // Held until deliver() has sent the outcome; the posted call keeps a reference to the sound as
    // well.
    setOwnsListeners(true);
    core::MainQueue::instance().post(
        [sound = self<Sound>(), generation, ok = data_.has_value(), error] { sound->deliver(generation, ok, error); });
}

void Sound::deliver(unsigned generation, bool ok, const std::string& error)
{
    if (generation != generation_ || loading()) {
        return;
    }
    // Runs on each way out below, a throwing listener included. If a listener has started a new
    // load, the listeners stay held for that one.
    struct Release {
        Sound& sound;
        ~Release()
        {
            if (!sound.loading()) {
                sound.setOwnsListeners(false);
            }
        }
    } release{*this};
    if (ok) {
        Mixer::instance().soundReady(*this);
        dispatchEvent(Event(std::string(Event::COMPLETE)));
        return;
    }
    core::Log::debug("sound {}: {}", name(), error);
    dispatchEvent(io::ErrorEvent(std::string(io::ErrorEvent::IO_ERROR), error));
}

void Sound::close()
{
    // Letting go of the listeners may drop the last other reference before this call is done.
    Ref<Sound> keep = self<Sound>();
    Transfer::close();
    forget();
    ++generation_;
    setOwnsListeners(false);
    // Ends the channels still waiting for data that will not come now.
    Mixer::instance().soundFailed(*this);
}

Ref<SoundChannel> Sound::play(double startMs, int loops, const SoundTransform& transform)
{
    return Mixer::instance().start(self<Sound>(), startMs, loops, transform);
}

} // namespace runtime::audio
