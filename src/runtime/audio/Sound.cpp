#include "runtime/audio/Sound.h"

#include "runtime/audio/Decoder.h"
#include "runtime/audio/IOErrorEvent.h"
#include "runtime/audio/Mixer.h"
#include "runtime/audio/ProgressEvent.h"
#include "runtime/audio/SoundChannel.h"
#include "runtime/audio/SoundLoader.h"
#include "runtime/core/Log.h"
#include "runtime/core/MainQueue.h"

namespace runtime::audio {

using core::Event;
using core::MainQueue;
using core::Ref;
using core::WeakRef;

Sound::Sound(std::string path)
    : url_(std::move(path))
{
}

void Sound::constructed()
{
    EventDispatcher::constructed();
    if (!url_.empty()) {
        load(url_);
    }
}

void Sound::beginLoad()
{
    if (cancel_) {
        *cancel_ = true;
    }
    cancel_.reset();
    ++generation_;
    data_.reset();
    bytesLoaded_ = 0;
    bytesTotal_ = 0;
    loading_ = true;
    keepAlive_ = self<Sound>();
    setOwnsListeners(true);
}

void Sound::load(std::string path)
{
    Ref<Sound> keep = keepAlive_;
    url_ = std::move(path);
    beginLoad();
    cancel_ = std::make_shared<std::atomic<bool>>(false);
    unsigned generation = generation_;
    WeakRef<Sound> weak = self<Sound>();
    SoundLoader::Handlers handlers;
    handlers.opened = [weak, generation] {
        if (auto sound = weak.lock()) {
            sound->opened(generation);
        }
    };
    handlers.progress = [weak, generation](std::uint64_t loaded, std::uint64_t total) {
        if (auto sound = weak.lock()) {
            sound->progressed(generation, loaded, total);
        }
    };
    handlers.done = [weak, generation](SoundData data) {
        if (auto sound = weak.lock()) {
            sound->finished(generation, std::move(data), {});
        }
    };
    handlers.failed = [weak, generation](const std::string& reason) {
        if (auto sound = weak.lock()) {
            sound->finished(generation, std::nullopt, reason);
        }
    };
    SoundLoader::start(url_, cancel_, std::move(handlers));
}

void Sound::loadBytes(SoundData::Bytes bytes)
{
    Ref<Sound> keep = keepAlive_;
    beginLoad();
    std::uint64_t size = bytes.size();
    std::optional<SoundData> data;
    std::string error;
    try {
        data = Decoder::probe(std::make_shared<const SoundData::Bytes>(std::move(bytes)));
    } catch (const DecodeError& problem) {
        error = problem.what();
    }
    if (data) {
        // Ready now, so that a sound made from bytes can be played in the same breath.
        data_ = data;
        bytesLoaded_ = size;
        bytesTotal_ = size;
        loading_ = false;
    }
    MainQueue::instance().post([sound = self<Sound>(), generation = generation_, data, error] {
        sound->finished(generation, data, error);
    });
}

void Sound::close()
{
    Ref<Sound> keep = std::move(keepAlive_);
    if (cancel_) {
        *cancel_ = true;
    }
    cancel_.reset();
    ++generation_;
    loading_ = false;
    data_.reset();
    Mixer::instance().soundFailed(*this);
    setOwnsListeners(false);
}

void Sound::opened(unsigned generation)
{
    if (generation == generation_) {
        dispatchEvent(Event(std::string(Event::OPEN)));
    }
}

void Sound::progressed(unsigned generation, std::uint64_t loaded, std::uint64_t total)
{
    if (generation != generation_) {
        return;
    }
    bytesLoaded_ = loaded;
    bytesTotal_ = total;
    ProgressEvent event(std::string(ProgressEvent::PROGRESS), loaded, total);
    dispatchEvent(event);
}

void Sound::finished(unsigned generation, std::optional<SoundData> data, const std::string& error)
{
    if (generation != generation_) {
        return;
    }
    ++generation_; // one outcome per load
    Ref<Sound> keep = std::move(keepAlive_);
    cancel_.reset();
    loading_ = false;
    try {
        if (data) {
            data_ = std::move(data);
            bytesLoaded_ = data_->bytes->size();
            bytesTotal_ = bytesLoaded_;
            Mixer::instance().soundReady(*this);
            dispatchEvent(Event(std::string(Event::COMPLETE)));
        } else {
            // Nobody listening for the error is likely a content fault: say so louder.
            if (hasEventListener(IOErrorEvent::IO_ERROR)) {
                core::Log::debug("sound {}: {}", name(), error);
            } else {
                core::Log::warning("sound {}: {}", name(), error);
            }
            Mixer::instance().soundFailed(*this);
            IOErrorEvent event(std::string(IOErrorEvent::IO_ERROR), error);
            dispatchEvent(event);
        }
    } catch (...) {
        setOwnsListeners(false);
        throw;
    }
    setOwnsListeners(false);
}

Ref<SoundChannel> Sound::play(double startMs, int loops, const SoundTransform& transform)
{
    return Mixer::instance().start(self<Sound>(), startMs, loops, transform);
}

} // namespace runtime::audio
