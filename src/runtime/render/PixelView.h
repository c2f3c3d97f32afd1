#pragma once
// A view of premultiplied ARGB32 pixels owned by someone else: what filters and pixel operations work on.

#include <cstdint>

namespace runtime::render {

struct PixelView {
    std::uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0; // in pixels

    std::uint32_t* row(int y) const { return pixels + static_cast<std::ptrdiff_t>(y) * stride; }
    std::uint32_t& at(int x, int y) const { return row(y)[x]; }
    bool empty() const { return pixels == nullptr || width <= 0 || height <= 0; }
};

} // namespace runtime::render
