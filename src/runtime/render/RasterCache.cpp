/*
 * Keeps one rendered surface together with the values it was made from; a caller asks matches()
 * first and hands store() a fresh surface when the answer is no.
 */
#include "runtime/render/RasterCache.h"

#include <cairo.h>

namespace runtime::render {

RasterCache::~RasterCache() { clear(); }

bool RasterCache::matches(
    const geom::Matrix& linear, const geom::ColorTransform& color, std::uint64_t version, const void* source) const
{
    return surface_ != nullptr && linear.a == linear_.a && linear.b == linear_.b && linear.c == linear_.c &&
        linear.d == linear_.d && color == color_ && version == version_ && source == source_;
}

void RasterCache::store(_cairo_surface* surface, const geom::Matrix& linear, const geom::ColorTransform& color,
    std::uint64_t version, const void* source, int originX, int originY)
{
    clear();
    surface_ = surface;
    linear_ = {linear.a, linear.b, linear.c, linear.d, 0, 0};
    color_ = color;
    version_ = version;
    source_ = source;
    originX_ = originX;
    originY_ = originY;
}

bool RasterCache::animating(std::uint64_t version, std::uint64_t frame)
{
    if (seen_ && answerFrame_ == frame) {
        return answer_;
    }
    bool changed = seen_ && version != seenVersion_;
    // Changes in neighbouring frames count as animation: changes in frames 10 and 11 answer true
    // for 11, while the next one, in frame 20, answers false. The first version ever seen is no
    // change.
    answer_ = changed && seenFrame_ + 1 >= frame;
    if (changed || !seen_) {
        seenVersion_ = version;
        seenFrame_ = frame;
    }
    seen_ = true;
    answerFrame_ = frame;
    return answer_;
}

void RasterCache::clear()
{
    if (surface_ != nullptr) {
        cairo_surface_destroy(surface_);
        surface_ = nullptr;
    }
}

} // namespace runtime::render
