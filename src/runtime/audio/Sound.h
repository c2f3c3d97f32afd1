#pragma once
// A playable sound: a file streamed from a path (its bytes are read on a worker, then decoded only as it
// plays), bytes in memory (MP3, or WAV; a library sound is made this way), or nothing until a load.
// A load sends "open", "progress" (ProgressEvent) and then exactly one of "complete" or "ioError"
// (IOErrorEvent), always between frames and never inside the call. While it loads, the sound keeps itself
// and its listeners' receivers alive.

#include "runtime/audio/SoundData.h"
#include "runtime/audio/SoundTransform.h"
#include "runtime/core/EventDispatcher.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace runtime::audio {

class SoundChannel;

class Sound : public core::EventDispatcher {
public:
    Sound() = default;
    // Loads the file at the path (the load starts once make() has the sound).
    explicit Sound(std::string path);

    // Reads the file on a worker; any load still running is dropped, with no event of its own.
    void load(std::string path);
    // Takes bytes already in memory: ready to play at once when they are a sound; the outcome event
    // still comes between frames.
    void loadBytes(SoundData::Bytes bytes);
    // Drops the load and the data; channels already playing play on.
    void close();

    // Milliseconds; 0 until the data is in.
    double length() const { return data_ ? data_->lengthMs() : 0.0; }
    std::uint64_t bytesLoaded() const { return bytesLoaded_; }
    std::uint64_t bytesTotal() const { return bytesTotal_; }
    bool isLoading() const { return loading_; }
    bool isReady() const { return data_.has_value(); }
    const std::optional<SoundData>& data() const { return data_; }
    const std::string& url() const { return url_; }
    // What the sound is known by (the stats list playing sounds by it); the path unless set.
    const std::string& name() const { return name_.empty() ? url_ : name_; }
    void setName(std::string name) { name_ = std::move(name); }

    // Plays from startMs, `loops` passes in all (0 and 1 both play once, each pass from startMs). Null when
    // no channel is free or there is nothing to play; a play made while the bytes are still coming starts
    // when they are in.
    core::Ref<SoundChannel> play(double startMs = 0, int loops = 0, const SoundTransform& transform = {});

protected:
    void constructed() override;

private:
    void beginLoad();
    void opened(unsigned generation);
    void progressed(unsigned generation, std::uint64_t loaded, std::uint64_t total);
    void finished(unsigned generation, std::optional<SoundData> data, const std::string& error);

    std::string url_;
    std::string name_;
    std::optional<SoundData> data_;
    std::uint64_t bytesLoaded_ = 0;
    std::uint64_t bytesTotal_ = 0;
    bool loading_ = false;
    unsigned generation_ = 0;
    std::shared_ptr<std::atomic<bool>> cancel_;
    core::Ref<Sound> keepAlive_;
};

} // namespace runtime::audio
