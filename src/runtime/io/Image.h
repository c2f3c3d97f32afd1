#pragma once
// A decoded picture: premultiplied ARGB, one 32-bit word per pixel in native byte order, rows top down
// with no padding, as the image surfaces of the renderer take them.

#include <cstdint>
#include <vector>

namespace runtime::io {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

} // namespace runtime::io
