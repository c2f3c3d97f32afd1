#pragma once
// A picture of a display object's content kept at device scale: vector art rasterised once and
// copied at whole pixels while only its position changes, or a bitmap pre-scaled to the device.

#include "runtime/geom/ColorTransform.h"
#include "runtime/geom/Matrix.h"

#include <cstdint>

struct _cairo_surface;

namespace runtime::render {

class RasterCache {
public:
    RasterCache() = default;
    RasterCache(const RasterCache&) = delete;
    RasterCache& operator=(const RasterCache&) = delete;
    ~RasterCache();

    // True when the picture was made for this scale and turn, colour and content version.
    bool matches(
        const geom::Matrix& linear, const geom::ColorTransform& color, std::uint64_t version, const void* source) const;
    // Takes a new picture (owned from now on); origin is its top-left corner relative to the object's
    // device position.
    void store(_cairo_surface* surface, const geom::Matrix& linear, const geom::ColorTransform& color,
        std::uint64_t version, const void* source, int originX, int originY);
    // True when the content showed another version in the previous frame too: it changes from frame to
    // frame, and a picture of it would be out of date at once. The answer holds for the whole frame.
    bool animating(std::uint64_t version, std::uint64_t frame);
    void clear();

    _cairo_surface* surface() const { return surface_; }
    const geom::Matrix& linear() const { return linear_; }
    int originX() const { return originX_; }
    int originY() const { return originY_; }

private:
    _cairo_surface* surface_ = nullptr;
    geom::Matrix linear_;
    geom::ColorTransform color_;
    std::uint64_t version_ = 0;
    const void* source_ = nullptr;
    int originX_ = 0;
    int originY_ = 0;
    std::uint64_t seenVersion_ = 0; // the content's version when it last changed, and that frame
    std::uint64_t seenFrame_ = 0;
    bool seen_ = false;
    std::uint64_t answerFrame_ = 0;
    bool answer_ = false;
};

} // namespace runtime::render
