#pragma once
// What a display object paints its own content with: the native cairo context, the transform from the
// object's coordinates to device pixels, and the colour transform (alpha included) to apply. It also
// draws the runtime's own content kinds (vector drawing, bitmaps) the fast way: still vector art as a
// picture kept at device scale, unturned bitmaps at whole device pixels.

#include "runtime/display/PixelSnapping.h"
#include "runtime/geom/ColorTransform.h"
#include "runtime/geom/Matrix.h"
#include "runtime/geom/Rectangle.h"

#include <cstdint>
#include <functional>

struct _cairo;

namespace runtime::display {
class Bitmap;
class BitmapData;
class DisplayObject;
class Graphics;
} // namespace runtime::display

namespace runtime::render {

class Renderer;

class Painter {
public:
    // Straight (not premultiplied) colour channels from 0 to 1, as cairo takes them.
    struct Rgba {
        double r, g, b, a;
    };

    Painter(_cairo* cr, const geom::Matrix& matrix, const geom::ColorTransform& color, bool settled,
        Renderer* renderer = nullptr);

    // The native context (cairo_t). Its matrix is the identity of device pixels until applyMatrix().
    _cairo* cairo() const { return cr_; }
    // Sets the native context's matrix to matrix().
    void applyMatrix() const;
    // The object's coordinates into device pixels.
    const geom::Matrix& matrix() const { return matrix_; }
    const geom::ColorTransform& colorTransform() const { return color_; }
    double alpha() const { return color_.alphaMultiplier; }
    // The alpha with its offset, from 0 to 1: how opaque a picture of the content is drawn.
    double opacity() const;
    // An 0xRRGGBB colour with its alpha after the colour transform.
    Rgba color(std::uint32_t rgb, double alpha = 1) const;
    // False while the object's scale or turn changes from frame to frame: draw fast, keep nothing.
    bool settled() const { return settled_; }

    // Paints through a picture of its own and applies the colour transform to its pixels: for content
    // that cannot take the colour change directly (bitmaps, bitmap fills). `paint` gets a painter with
    // an identity colour transform; `area` (in the object's coordinates) holds all it draws, and the
    // picture covers no more than that.
    void paintTransformed(const std::function<void(Painter&)>& paint, const geom::Rectangle& area);

    // The runtime's content kinds.
    void drawVector(const display::Graphics& graphics, const display::DisplayObject& owner);
    // `owner` keeps a copy scaled to the device; without one the bitmap is scaled at every draw.
    void drawBitmap(const display::BitmapData& data, display::PixelSnapping snapping, bool smoothing,
        const display::DisplayObject* owner);

private:
    void settleLater(const display::DisplayObject& owner);

    _cairo* cr_;
    geom::Matrix matrix_;
    geom::ColorTransform color_;
    bool settled_;
    Renderer* renderer_;
};

} // namespace runtime::render
