#pragma once
// A playable sound: a file or address streamed from a path (its bytes are fetched on a worker and
// checked there, then decoded only as it plays), bytes in memory (MP3, or WAV; a library sound is made
// this way), or nothing until a load. A load sends what every transfer sends: "open", "progress", then
// exactly one of "complete", "ioError" or "securityError", always between frames, never inside the call.

#include "runtime/audio/SoundData.h"
#include "runtime/audio/SoundTransform.h"
#include "runtime/io/Transfer.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace runtime::audio {

class SoundChannel;

class Sound : public io::Transfer {
public:
    Sound() = default;
    // Loads from the path or address (the load starts once make() has the sound).
    explicit Sound(std::string url);

    // Any load still running is dropped, with no event of its own.
    void load(const io::URLRequest& request);
    // Takes bytes already in memory: ready to play at once when they are a sound; "complete" or
    // "ioError" still comes between frames.
    void loadBytes(SoundData::Bytes bytes);
    // Drops the load and the data; channels already playing play on.
    void close();

    // Milliseconds; 0 until the data is in.
    double length() const { return data_ ? data_->lengthMs() : 0.0; }
    std::uint64_t bytesLoaded() const { return fromMemory_ ? fromMemory_ : Transfer::bytesLoaded(); }
    std::uint64_t bytesTotal() const { return fromMemory_ ? fromMemory_ : Transfer::bytesTotal(); }
    bool isLoading() const { return loading(); }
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
    void received(io::FetchResult& result) override;
    void forget() override;

private:
    void deliver(unsigned generation, bool ok, const std::string& error);

    std::string url_;
    std::string name_;
    std::optional<SoundData> data_;
    // What the worker found in the fetched bytes; read once the fetch has come back.
    std::shared_ptr<std::optional<SoundData>> probed_;
    std::uint64_t fromMemory_ = 0;
    // Counts loads from memory, so that one replaced before its outcome is delivered stays silent.
    unsigned generation_ = 0;
};

} // namespace runtime::audio
