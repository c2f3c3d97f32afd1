/*
 * Decodes MP3 bytes in memory to float samples through mpg123. A Handle joins one library handle
 * to one MemoryReader; probe() and each decoder make their own, sharing the bytes but not the read
 * position. probe() accepts any rate the library offers, in mono or stereo, and the rate and
 * channels it finds are the only format a later Stream allows. read() then pulls frames until the
 * stream ends or fails.
 */
#include "runtime/audio/Mp3Decoder.h"

#include <mpg123.h>

#include <cstring>
#include <mutex>
#include <sys/types.h>

namespace runtime::audio {

namespace {

constexpr int kFloatBytes = static_cast<int>(sizeof(float));

void initialiseLibrary()
{
    static std::once_flag once;
    // Sounds are probed on a worker while decoders may be made elsewhere, so the set-up runs once
    // whichever thread comes first.
    std::call_once(once, [] { mpg123_init(); });
}

// The bytes in memory, read through the library's handle callbacks.
struct MemoryReader {
    // Shared ownership keeps the bytes alive for as long as the library may read them.
    std::shared_ptr<const SoundData::Bytes> bytes;
    off_t position = 0;

    static mpg123_ssize_t read(void* handle, void* buffer, size_t count)
    {
        auto* self = static_cast<MemoryReader*>(handle);
        auto size = static_cast<off_t>(self->bytes->size());
        // Cannot go below zero, since read() and seek() both keep position within the size. With
        // 1000 bytes and position 900, a request for 400 gets 100; at the end it gets 0, which the
        // library takes as the end of the file.
        auto available = static_cast<size_t>(size - self->position);
        count = std::min(count, available);
        std::memcpy(buffer, self->bytes->data() + self->position, count);
        self->position += static_cast<off_t>(count);
        return static_cast<mpg123_ssize_t>(count);
    }

    static off_t seek(void* handle, off_t offset, int whence)
    {
        auto* self = static_cast<MemoryReader*>(handle);
        auto size = static_cast<off_t>(self->bytes->size());
        // From the end, offsets are negative: -128 in 1000 bytes gives 872. A target equal to the
        // size is allowed; one outside the bytes fails and leaves the position as it was.
        off_t target = whence == SEEK_SET ? offset : whence == SEEK_CUR ? self->position + offset : size + offset;
        if (target < 0 || target > size) {
            return -1;
        }
        self->position = target;
        return target;
    }
};

// One library handle over one reader; the format is fixed to float at the stream's own rate.
class Handle {
public:
    // A rate or channel count of 0 means "not known yet" and leaves that choice open to the
    // stream.
    Handle(std::shared_ptr<const SoundData::Bytes> bytes, long rate, int channels)
        : reader_{std::move(bytes)}
    {
        initialiseLibrary();
        int error = MPG123_OK;
        handle_ = mpg123_new(nullptr, &error);
        if (handle_ == nullptr) {
            throw DecodeError("the MP3 decoder could not start");
        }
        // Gapless mode cuts the encoder's delay and padding from both output and length; the last
        // flag ends decoding where the stream's properties change midway, as the output format is
        // fixed.
        mpg123_param(handle_, MPG123_FLAGS, MPG123_GAPLESS | MPG123_QUIET | MPG123_NO_FRANKENSTEIN, 0.0);
        // Clears the library's default formats, so that only the float ones added below can be
        // chosen.
        mpg123_format_none(handle_);
        int layout = channels == 1 ? MPG123_MONO : channels == 2 ? MPG123_STEREO : MPG123_MONO | MPG123_STEREO;
        if (rate > 0) {
            mpg123_format(handle_, rate, layout, MPG123_ENC_FLOAT_32);
        } else {
            const long* rates = nullptr;
            size_t count = 0;
            mpg123_rates(&rates, &count);
            for (size_t i = 0; i < count; ++i) {
                mpg123_format(handle_, rates[i], layout, MPG123_ENC_FLOAT_32);
            }
        }
        // No clean-up callback is given, because the reader is a member here and not the library's
        // to free.
        if (mpg123_replace_reader_handle(handle_, &MemoryReader::read, &MemoryReader::seek, nullptr) != MPG123_OK ||
            mpg123_open_handle(handle_, &reader_) != MPG123_OK) {
            // The destructor does not run when a constructor throws, so the handle is freed here.
            mpg123_delete(handle_);
            throw DecodeError("the MP3 stream could not be opened");
        }
    }
    // The library keeps the address of reader_, which a copy would not carry over.
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle() { mpg123_delete(handle_); }

    mpg123_handle* get() const { return handle_; }

private:
    MemoryReader reader_;
    mpg123_handle* handle_ = nullptr;
};

} // namespace

struct Mp3Decoder::Stream {
    explicit Stream(const SoundData& data)
        : handle(data.bytes, data.rate, data.channels)
        , channels(data.channels)
    {
    }

    Handle handle;
    int channels;
    bool ended = false;
};

Mp3Decoder::Mp3Decoder(const SoundData& data)
    : stream_(std::make_unique<Stream>(data))
{
}

Mp3Decoder::~Mp3Decoder() = default;

// Returns fewer frames than asked only when the stream has ended or failed; after that it gives 0
// until a seek.
std::size_t Mp3Decoder::read(float* out, std::size_t frames)
{
    std::size_t filled = 0;
    auto frameBytes = static_cast<std::size_t>(stream_->channels * kFloatBytes);
    while (filled < frames && !stream_->ended) {
        size_t done = 0;
        int result = mpg123_read(stream_->handle.get(),
            reinterpret_cast<unsigned char*>(out + filled * stream_->channels), (frames - filled) * frameBytes, &done);
        // Counted before the result is looked at, since the last call can bring samples too. A
        // stereo frame is 8 bytes, so 4096 bytes are 512 frames.
        filled += done / frameBytes;
        // A new-format result only announces the output format, so reading goes on.
        if (result != MPG123_OK && result != MPG123_NEW_FORMAT) {
            stream_->ended = true;
        }
    }
    return filled;
}

bool Mp3Decoder::seek(std::int64_t frame)
{
    // Reading to the end sets this, so without the reset a loop could not read its next pass.
    stream_->ended = false;
    return mpg123_seek(stream_->handle.get(), static_cast<off_t>(frame), SEEK_SET) >= 0;
}

SoundData Mp3Decoder::probe(std::shared_ptr<const SoundData::Bytes> bytes)
{
    Handle handle(bytes, 0, 0);
    mpg123_handle* h = handle.get();
    long rate = 0;
    int channels = 0;
    int encoding = 0;
    if (mpg123_getformat(h, &rate, &channels, &encoding) != MPG123_OK) {
        throw DecodeError("not an MP3 stream");
    }
    // Only an encoder's header says how many frames there should be; without one, nothing tells a cut.
    long delay = -1;
    mpg123_getstate(h, MPG123_ENC_DELAY, &delay, nullptr);
    // Must be read before the scan, which replaces the header's figure with the count of frames
    // really there: 1000 declared and 900 found is a cut stream.
    off_t declaredFrames = mpg123_framelength(h);
    if (mpg123_scan(h) != MPG123_OK) {
        throw DecodeError("the MP3 stream could not be read through");
    }
    off_t frames = mpg123_framelength(h);
    // Taken after the scan, when the length is exact and no longer an estimate.
    off_t samples = mpg123_length(h);
    if (delay >= 0 && frames < declaredFrames) {
        throw DecodeError("the MP3 stream is cut short");
    }
    if (samples <= 0 || channels < 1 || channels > 2) {
        throw DecodeError("the MP3 stream holds no audio");
    }
    SoundData data;
    data.bytes = std::move(bytes);
    data.format = SoundData::Format::Mp3;
    data.rate = static_cast<int>(rate);
    data.channels = channels;
    data.frames = static_cast<std::int64_t>(samples);
    return data;
}

} // namespace runtime::audio
