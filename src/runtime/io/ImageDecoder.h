#pragma once
// Turns the bytes of a PNG or JPEG file into an Image. Safe on any thread and on any bytes: what is not
// such a picture, is cut short or is too large throws IOError.

#include "runtime/io/Image.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace runtime::io {

class ImageDecoder {
public:
    static constexpr int kMaxSide = 8192;
    static constexpr std::uint64_t kMaxPixels = std::uint64_t{64} * 1024 * 1024;

    static Image decode(std::span<const std::uint8_t> bytes);
};

} // namespace runtime::io
