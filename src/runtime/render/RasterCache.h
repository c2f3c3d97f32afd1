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
    bool matches(const geom::Matrix& linear, const geom::ColorTransform& color, std::uint64_t version,
                 const void* source) const;
    // Takes a new picture (owned from now on); origin is its top-left corner relative to the object's
    // device position.
    void store(_cairo_surface* surface, const geom::Matrix& linear, const geom::ColorTransform& color,
               std::uint64_t version, const void* source, int originX, int originY);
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
};

} // namespace runtime::render
