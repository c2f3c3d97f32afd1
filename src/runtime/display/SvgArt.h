#pragma once
// A parsed piece of vector art (an SVG document), drawn at any scale. All the games' art is written as
// SVG; a shape draws it through Graphics::drawSvg and the renderer keeps it as a picture while it stands
// still.

#include "runtime/core/Object.h"
#include "runtime/geom/ColorTransform.h"
#include "runtime/geom/Rectangle.h"

#include <cstdint>
#include <future>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct _cairo;

namespace runtime::display {

class BitmapData;

class SvgArt : public core::Object {
public:
    // Parses SVG text; throws std::invalid_argument when it is not valid SVG.
    static core::Ref<SvgArt> parse(std::string_view svg);
    static core::Ref<SvgArt> load(const std::string& path);

    ~SvgArt() override;
    // The art's own area: its view box at its given size, in its units.
    const geom::Rectangle& bounds() const { return bounds_; }
    double width() const { return bounds_.width; }
    double height() const { return bounds_.height; }

    // Renders onto a cairo context whose matrix maps the art's units to the device, exactly.
    void render(_cairo* cr) const;
    // Draws onto such a context through a picture of the art kept at a scale just above the device's, so
    // that a part that turns, flips or zooms is only resampled, not drawn anew; a picture too large to
    // keep is drawn directly. When a zoom needs a large picture at a new scale, the old one is resampled
    // while a worker draws the new one. Game thread only. False when such a picture of another scale
    // stood in: what was drawn is not to be kept.
    bool paint(_cairo* cr, double alpha) const;
    // The same, with the colour part of a transform (its alpha is ignored) applied to the art. A tinted
    // picture is kept beside the plain one, so that a tinted part costs what a plain one does.
    bool paint(_cairo* cr, double alpha, const geom::ColorTransform& color) const;
    // Has the picture for drawing at `scale` drawn on a worker, for art about to be shown (a backdrop
    // ahead of its shot): once it is delivered between frames, the first frame that shows the art
    // copies it instead of drawing the art. A frame that needs the picture before then takes it from the
    // worker, waiting for it if need be. Nothing is done when the picture is kept or under way already,
    // or would be too large to keep. Game thread only.
    void prepare(double scale) const;
    // Whether art is prepared ahead at all (on by default). A host on a virtual clock turns it off: no
    // frame of its ever shows late, and it would wait for every picture prepared for a shot that a
    // jump then skips.
    static void setPreparing(bool preparing);
    static bool preparing();
    // Whether drawing at `scale` finds its picture kept.
    bool hasPicture(double scale) const;
    // The art as a picture at `scale` device pixels per unit. It may run on a worker thread, as long as
    // no other thread uses this art meanwhile.
    core::Ref<BitmapData> rasterize(double scale) const;
    // Whether the art covers a point of its own units with an alpha above zero.
    bool covers(double x, double y) const;

    struct Handle;
    explicit SvgArt(std::unique_ptr<Handle> handle);

    // Pictures are kept at scales in steps of this factor: a zoom redraws the art once a step.
    static constexpr double kScaleStep = 1.4142135623730951;
    // How many pictures at different scales one art keeps: a camera that zooms in and out again finds
    // them still there.
    static constexpr std::size_t kPicturesKept = 4;
    // Art whose picture would have more pixels than this is drawn directly.
    static constexpr double kMaxPicturePixels = 4096.0 * 4096.0;
    // A picture of more pixels than this is drawn on a worker when another one can stand in meanwhile.
    static constexpr double kDrawAheadPixels = 512.0 * 512.0;
    // The longest side of the picture that answers the pointer when the art has not been drawn.
    static constexpr double kCoverageSide = 512.0;
    // Pictures prepared ahead are drawn on at most this many workers at once, so that loads and sounds
    // streaming from the others do not wait behind a row of backdrops.
    static constexpr std::size_t kPreparedAtOnce = 2;

private:
    // A picture at a scale, cut down to the pixels the art covers: the rest of its area is transparent,
    // and drawing it only spent time. (x, y) is where the cut lies in the whole picture.
    struct Picture {
        double scale;
        core::Ref<BitmapData> bitmap;
        int x = 0;
        int y = 0;
    };
    // The art drawn at a scale and cut down to what it covers; on any thread, as rasterize().
    Picture drawPicture(double scale) const;
    // A picture a worker draws, or one prepared that waits for a free worker (no result yet).
    struct Drawing {
        double scale;
        std::uint64_t ticket;
        std::shared_future<Picture> result;
    };
    class Preparations;

    // The scale of the picture kept for drawing at `scale`: the step at or above it.
    static double stepFor(double scale);
    // The picture to draw at `scale`: the one at the step above it, made now (or taken from the worker
    // that makes it) when it is small or none other exists, else the nearest one while a worker makes
    // it. Null when it would be too large.
    const Picture* pictureFor(double scale) const;
    void keep(Picture picture) const;
    std::vector<Drawing>::iterator drawingAt(double step) const;
    // Sets a worker on the picture of a drawing, one of those prepared ahead or not; its result is kept
    // when it arrives.
    void startDrawing(Drawing& drawing, bool prepared) const;
    void arrived(std::uint64_t ticket) const;
    // The drawing's picture, now: the worker's (waited for), or drawn here when none has begun it.
    Picture take(std::vector<Drawing>::iterator drawing) const;
    // A picture recoloured once and kept for as long as its colour and the plain picture serve.
    struct TintedPicture {
        core::Ref<BitmapData> plain;
        geom::ColorTransform color;
        core::Ref<BitmapData> bitmap;
    };
    const BitmapData& tinted(const Picture& picture, const geom::ColorTransform& color) const;
    // Draws the art without a picture, faded and recoloured as a whole.
    void paintDirectly(_cairo* cr, double alpha, const geom::ColorTransform& color) const;

    std::unique_ptr<Handle> handle_;
    geom::Rectangle bounds_;
    mutable std::vector<Picture> pictures_;     // most recently used first
    mutable std::vector<TintedPicture> tinted_; // most recently used first
    mutable std::vector<Drawing> drawing_;      // pictures under way
    mutable Picture coverage_{0, nullptr};
};

} // namespace runtime::display
