/*
 * Decodes a picture in two stages: first it reads the declared size straight from the header bytes
 * and refuses what is unknown, empty or too large, then it lets SDL_image decode. The order
 * matters, because the limits have to hold before the library takes memory for the pixels. The
 * decoded surface must agree with the declared size; it is then converted to ARGB, copied row by
 * row without padding and premultiplied. Failures found on the way are thrown as IOError.
 */
#include "runtime/io/ImageDecoder.h"

#include "runtime/io/IOError.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <mutex>

namespace runtime::io {

namespace {

constexpr std::array<std::uint8_t, 8> kPngSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::size_t kPngWidthAt = 16; // after the signature, the IHDR chunk's length and name
// Width fills bytes 16 to 19 and height 20 to 23, so 24 bytes are enough to know the size.
constexpr std::size_t kPngHeaderEnd = 24;
constexpr std::uint8_t kMarker = 0xFF;
constexpr std::uint8_t kStartOfImage = 0xD8;
constexpr std::uint8_t kEndOfImage = 0xD9;
constexpr std::uint8_t kStartOfScan = 0xDA;
constexpr unsigned kAlphaShift = 24;
constexpr unsigned kRedShift = 16;
constexpr unsigned kGreenShift = 8;
constexpr std::uint32_t kByte = 0xFF;

struct Size {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

// Reads count bytes, highest first: 01 02 gives 258. The caller checks that they exist, and count
// may be 4 at most, or high bytes would be shifted out.
std::uint32_t bigEndian(std::span<const std::uint8_t> bytes, std::size_t at, std::size_t count)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < count; ++i) {
        value = (value << 8U) | bytes[at + i];
    }
    return value;
}

bool isPng(std::span<const std::uint8_t> bytes)
{
    return bytes.size() >= kPngSignature.size() &&
        std::equal(kPngSignature.begin(), kPngSignature.end(), bytes.begin());
}

bool isJpeg(std::span<const std::uint8_t> bytes)
{
    return bytes.size() >= 3 && bytes[0] == kMarker && bytes[1] == kStartOfImage && bytes[2] == kMarker;
}

// Start-of-frame markers carry the size; C4, C8 and CC share their range but are other segments.
bool startOfFrame(std::uint8_t marker)
{
    constexpr std::uint8_t kFirst = 0xC0;
    constexpr std::uint8_t kLast = 0xCF;
    return marker >= kFirst && marker <= kLast && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// The size a JPEG declares, read from its segments before anything is decoded.
Size jpegSize(std::span<const std::uint8_t> bytes)
{
    // Starts behind the two bytes of the start-of-image marker, which isJpeg has checked.
    std::size_t at = 2;
    // Each round needs four bytes: the marker's two and the segment length's two.
    while (at + 4 <= bytes.size()) {
        if (bytes[at] != kMarker) {
            throw IOError("a JPEG picture with a broken segment");
        }
        std::uint8_t marker = bytes[at + 1];
        if (marker == kMarker) {
            ++at; // fill byte
            continue;
        }
        std::size_t length = bigEndian(bytes, at + 2, 2);
        if (startOfFrame(marker)) {
            constexpr std::size_t kHeightAt = 5;
            constexpr std::size_t kWidthAt = 7;
            // A frame segment holds marker (2), length (2), precision (1), height (2) and width
            // (2), so nine bytes must be there. Height comes first in the file, while Size takes
            // width first.
            if (at + kWidthAt + 2 > bytes.size()) {
                break;
            }
            return {bigEndian(bytes, at + kWidthAt, 2), bigEndian(bytes, at + kHeightAt, 2)};
        }
        // Compressed data follows the scan header, so there are no more segments to step through
        // in this way.
        if (marker == kStartOfScan) {
            break;
        }
        // The length counts its own two bytes but not the marker. A segment at 2 with length 16
        // leads to the next at 20.
        at += 2 + length;
    }
    throw IOError("a JPEG picture without its size, or cut short");
}

Size declaredSize(std::span<const std::uint8_t> bytes)
{
    if (isPng(bytes)) {
        if (bytes.size() < kPngHeaderEnd) {
            throw IOError("a PNG picture cut short");
        }
        return {bigEndian(bytes, kPngWidthAt, 4), bigEndian(bytes, kPngWidthAt + 4, 4)};
    }
    if (isJpeg(bytes)) {
        return jpegSize(bytes);
    }
    throw IOError("not a PNG or JPEG picture");
}

// The JPEG reader fills a cut-short picture with grey and calls it good; its end marker tells.
void requireJpegEnd(std::span<const std::uint8_t> bytes)
{
    std::size_t end = bytes.size();
    // A file ending in FF D9 00 00 passes, as the zeros are stepped over; any other bytes after
    // the end marker make it fail.
    while (end > 0 && bytes[end - 1] == 0) {
        --end; // some writers pad the file
    }
    if (end < 2 || bytes[end - 2] != kMarker || bytes[end - 1] != kEndOfImage) {
        throw IOError("a JPEG picture cut short");
    }
}

void startImage()
{
    static std::once_flag once;
    std::call_once(once, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
    // The library keeps its error text per thread and frees it only when told; workers are not its threads.
    struct ThreadCleanup {
        ThreadCleanup() = default;
        ThreadCleanup(const ThreadCleanup&) = delete;
        ThreadCleanup& operator=(const ThreadCleanup&) = delete;
        ~ThreadCleanup() { SDL_TLSCleanup(); }
    };
    // Set up on a thread's first pass and destroyed when that thread ends. It stands outside
    // call_once because each decoding thread needs its own.
    static thread_local ThreadCleanup cleanup;
}

struct SurfaceCloser {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceCloser>;

std::uint32_t premultiplied(std::uint32_t argb)
{
    std::uint32_t alpha = argb >> kAlphaShift;
    // Opaque pixels stay as they are, which spares most photographs the arithmetic.
    if (alpha == kByte) {
        return argb;
    }
    // Adding 127 before dividing by 255 rounds to the nearest value. With alpha 128, channel 255
    // gives 32767 / 255 = 128 and channel 100 gives 12927 / 255 = 50, so no channel ends above
    // alpha.
    auto scale = [alpha](std::uint32_t channel) { return (channel * alpha + kByte / 2) / kByte; };
    std::uint32_t red = scale((argb >> kRedShift) & kByte);
    std::uint32_t green = scale((argb >> kGreenShift) & kByte);
    std::uint32_t blue = scale(argb & kByte);
    return (alpha << kAlphaShift) | (red << kRedShift) | (green << kGreenShift) | blue;
}

} // namespace

Image ImageDecoder::decode(std::span<const std::uint8_t> bytes)
{
    Size size = declaredSize(bytes);
    if (size.width == 0 || size.height == 0) {
        throw IOError("a picture of no size");
    }
    // Past this check both sides fit an int, so the casts further down keep their values.
    if (size.width > kMaxSide || size.height > kMaxSide || std::uint64_t{size.width} * size.height > kMaxPixels) {
        throw IOError(
            "a picture too large to load: " + std::to_string(size.width) + " x " + std::to_string(size.height));
    }
    if (isJpeg(bytes)) {
        requireJpegEnd(bytes);
    }

    startImage();
    // The stream reads the caller's bytes in place, so they must stay alive until the load
    // returns. The 1 passed to IMG_Load_RW makes it close the stream, on failure too.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Surface decoded(stream == nullptr ? nullptr : IMG_Load_RW(stream, 1));
    if (!decoded) {
        throw IOError(std::string("a broken picture: ") + IMG_GetError());
    }
    // The limits were applied to the header's size, so a surface of another size has not been
    // checked and is refused.
    if (decoded->w != static_cast<int>(size.width) || decoded->h != static_cast<int>(size.height)) {
        throw IOError("a picture whose size does not match its header");
    }
    // ARGB8888 is a native 32-bit word with alpha at the top, the renderer's own order.
    Surface argb(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!argb) {
        throw IOError(std::string("cannot convert a picture: ") + SDL_GetError());
    }

    Image image;
    image.width = argb->w;
    image.height = argb->h;
    image.pixels.resize(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height));
    const auto* rows = static_cast<const std::uint8_t*>(argb->pixels);
    for (int y = 0; y < image.height; ++y) {
        std::uint32_t* row = image.pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width);
        // Rows of the surface lie pitch bytes apart, which may be more than width * 4; copying
        // them one at a time leaves the padding out.
        std::memcpy(row, rows + static_cast<std::ptrdiff_t>(y) * argb->pitch,
            static_cast<std::size_t>(image.width) * sizeof(std::uint32_t));
        std::transform(row, row + image.width, row, premultiplied);
    }
    return image;
}

} // namespace runtime::io
