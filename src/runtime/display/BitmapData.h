#pragma once
// A picture in memory: premultiplied ARGB32 pixels, row by row from the top. Colours given and read
// by the pixel operations are plain (not premultiplied) 0xAARRGGBB, or 0xRRGGBB where alpha has no say.

#include "runtime/core/Object.h"
#include "runtime/display/BlendMode.h"
#include "runtime/geom/ColorTransform.h"
#include "runtime/geom/Matrix.h"
#include "runtime/geom/Point.h"
#include "runtime/geom/Rectangle.h"
#include "runtime/render/PixelView.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

struct _cairo_surface;

namespace runtime::render {
class RasterCache;
}

namespace runtime::display {

class BitmapFilter;
class DisplayObject;

class BitmapData : public core::Object {
public:
    enum class Channel : std::uint32_t { Blue = 1, Green = 2, Red = 4, Alpha = 8 };

    // A picture filled with one colour (0xAARRGGBB; an opaque picture ignores its alpha).
    BitmapData(int width, int height, bool transparent = true, std::uint32_t fillColor = 0xFFFFFFFF);
    // A picture over decoded pixels, premultiplied ARGB32, width * height of them.
    BitmapData(int width, int height, std::vector<std::uint32_t> premultipliedPixels, bool transparent = true);
    ~BitmapData() override;

    int width() const { return width_; }
    int height() const { return height_; }
    bool transparent() const { return transparent_; }
    geom::Rectangle rect() const { return {0, 0, static_cast<double>(width_), static_cast<double>(height_)}; }
    // Frees the pixels; the picture is 0 by 0 from then on and shows nothing.
    void dispose();
    bool disposed() const { return disposed_; }

    std::uint32_t getPixel(int x, int y) const;   // 0xRRGGBB, 0 outside
    std::uint32_t getPixel32(int x, int y) const; // 0xAARRGGBB, 0 outside
    void setPixel(int x, int y, std::uint32_t rgb);
    void setPixel32(int x, int y, std::uint32_t argb);
    // The plain ARGB values of a rectangle, row by row, and back.
    std::vector<std::uint32_t> getPixels(const geom::Rectangle& rect) const;
    void setPixels(const geom::Rectangle& rect, const std::vector<std::uint32_t>& argb);

    void fillRect(const geom::Rectangle& rect, std::uint32_t argb);
    // Copies a rectangle of another picture here; with mergeAlpha it is drawn over what is here.
    void copyPixels(const BitmapData& source, const geom::Rectangle& sourceRect, const geom::Point& destPoint,
        bool mergeAlpha = false);
    // Copies one channel of the source into one channel here.
    void copyChannel(const BitmapData& source, const geom::Rectangle& sourceRect, const geom::Point& destPoint,
        Channel sourceChannel, Channel destChannel);
    // Moves the pixels by whole pixels; what moves in keeps its old pixels.
    void scroll(int dx, int dy);

    // Draws a display object (its own transform left out) or another picture onto this one.
    void draw(const DisplayObject& source, const geom::Matrix& matrix = {},
        const std::optional<geom::ColorTransform>& colorTransform = std::nullopt,
        BlendMode blendMode = BlendMode::Normal, const std::optional<geom::Rectangle>& clipRect = std::nullopt,
        bool smoothing = false);
    void draw(const BitmapData& source, const geom::Matrix& matrix = {},
        const std::optional<geom::ColorTransform>& colorTransform = std::nullopt,
        BlendMode blendMode = BlendMode::Normal, const std::optional<geom::Rectangle>& clipRect = std::nullopt,
        bool smoothing = false);
    // Filters a rectangle of the source into this picture at destPoint.
    void applyFilter(const BitmapData& source, const geom::Rectangle& sourceRect, const geom::Point& destPoint,
        const BitmapFilter& filter);
    // Changes the colours of a rectangle.
    void colorTransform(const geom::Rectangle& rect, const geom::ColorTransform& transform);

    // True when both are of one size with the same pixels.
    bool equals(const BitmapData& other) const;
    // The rectangle of the pixels whose (colour & mask) equals `color` (or differs, with findColor false).
    geom::Rectangle getColorBoundsRect(std::uint32_t mask, std::uint32_t color, bool findColor = true) const;
    // Whether a pixel at a point of this picture placed at firstPoint has an alpha of at least alphaThreshold.
    bool hitTest(const geom::Point& firstPoint, std::uint32_t alphaThreshold, const geom::Point& secondPoint) const;
    // Whether any pixel inside the rectangle does.
    bool hitTest(const geom::Point& firstPoint, std::uint32_t alphaThreshold, const geom::Rectangle& secondRect) const;
    core::Ref<BitmapData> clone() const;

    // ---- for the renderer and the decoders ----
    render::PixelView view();
    const std::vector<std::uint32_t>& pixels() const { return pixels_; }
    // Grows with every change of the pixels; caches of the picture compare it.
    std::uint64_t version() const { return version_; }
    // Tells the picture that its pixels were changed through view().
    void pixelsChanged();
    // A cairo surface over the pixels, owned by the picture.
    _cairo_surface* surface() const;
    // The picture scaled to the device, shared by every bitmap that shows it at that scale.
    render::RasterCache& scaledCopy() const;
    // What shows the picture (a bitmap, a bitmap fill) hears every change of its pixels, their freeing
    // included, for as long as it holds the watcher, so that it is drawn again.
    using Watcher = std::shared_ptr<const std::function<void()>>;
    void watch(const Watcher& watcher) const;
    void unwatch(const Watcher& watcher) const;

private:
    void touch();
    void tellWatchers() const;
    std::uint32_t premultiply(std::uint32_t argb) const;

    int width_;
    int height_;
    bool transparent_;
    bool disposed_ = false;
    std::vector<std::uint32_t> pixels_;
    std::uint64_t version_ = 0;
    mutable _cairo_surface* surface_ = nullptr;
    mutable std::unique_ptr<render::RasterCache> scaled_;
    mutable std::vector<std::weak_ptr<const std::function<void()>>> watchers_;
};

} // namespace runtime::display
