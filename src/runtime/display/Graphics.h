#pragma once
// The vector drawing of a shape or sprite: fills (plain colour or bitmap), lines, paths of straight
// and curved segments, the usual figures, and whole pieces of parsed vector art. Drawing replaces
// nothing: each call adds to the picture until clear().

#include "runtime/core/Object.h"
#include "runtime/geom/Matrix.h"
#include "runtime/geom/Rectangle.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

namespace runtime::render {
class Painter;
}

namespace runtime::display {

class BitmapData;
class SvgArt;

class Graphics {
public:
    static constexpr double kNoLine = std::numeric_limits<double>::quiet_NaN();

    // `changed` is told after every change of the drawing.
    explicit Graphics(std::function<void()> changed = {});
    // The drawing belongs to the one object it tells of changes.
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    void clear();
    void beginFill(std::uint32_t rgb, double alpha = 1);
    // The bitmap is laid from the origin by `matrix`, tiled when `repeat`.
    void beginBitmapFill(const core::Ref<BitmapData>& bitmap, const std::optional<geom::Matrix>& matrix = std::nullopt,
        bool repeat = true, bool smooth = false);
    void endFill();
    // A thickness of kNoLine (NaN) draws no lines; 0 is a hairline one device pixel wide.
    void lineStyle(double thickness = kNoLine, std::uint32_t rgb = 0, double alpha = 1);

    void moveTo(double x, double y);
    void lineTo(double x, double y);
    void curveTo(double controlX, double controlY, double anchorX, double anchorY);
    void cubicCurveTo(double c1x, double c1y, double c2x, double c2y, double anchorX, double anchorY);

    void drawRect(double x, double y, double width, double height);
    // Corners of ellipseWidth by ellipseHeight (ellipseWidth when NaN).
    void drawRoundRect(double x, double y, double width, double height, double ellipseWidth,
        double ellipseHeight = std::numeric_limits<double>::quiet_NaN());
    void drawCircle(double x, double y, double radius);
    void drawEllipse(double x, double y, double width, double height);

    // Vector art drawn under a transform, in the order of the other drawing.
    void drawSvg(const core::Ref<SvgArt>& art, const geom::Matrix& transform = {});

    bool empty() const { return items_.empty(); }
    // Bounds of everything drawn, with or without the lines' thickness.
    geom::Rectangle bounds(bool withStrokes) const;
    // With shapeFlag the fills and lines themselves, else the bounds.
    bool hitTest(double x, double y, bool shapeFlag) const;
    // False when art in it was drawn through a picture of another scale standing in for its own, which
    // a worker draws meanwhile: a picture of the drawing made now is not to be kept.
    bool paint(render::Painter& painter) const;
    // Grows with every change; caches of the drawing compare it.
    std::uint64_t version() const { return version_; }
    // True when the drawing holds only plain fills and lines (no bitmap fill, no vector art).
    bool isPlainVector() const;
    // How many path segments the drawing holds.
    std::size_t segmentCount() const;

private:
    enum class Verb { Move, Line, Quad, Cubic };
    struct Segment {
        Verb verb;
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0, x = 0, y = 0; // control points, then the anchor
    };
    struct Fill {
        std::uint32_t rgb = 0;
        double alpha = 1;
        core::Ref<BitmapData> bitmap;
        geom::Matrix matrix;
        bool repeat = true;
        bool smooth = false;
    };
    struct Line {
        double thickness = 0;
        std::uint32_t rgb = 0;
        double alpha = 1;
    };
    struct Item {
        std::optional<Fill> fill;
        std::optional<Line> line;
        std::vector<Segment> path;
        core::Ref<SvgArt> art;
        geom::Matrix artTransform;
    };

    Item& current();
    void startItem();
    void changed();
    void addSegment(const Segment& segment);

    std::vector<Item> items_;
    std::optional<Fill> fill_;
    std::optional<Line> line_;
    double penX_ = 0;
    double penY_ = 0;
    bool open_ = false; // the last item takes further segments
    std::uint64_t version_ = 0;
    std::function<void()> changed_;
    // Hears the changes of the pictures the bitmap fills show, until the drawing is cleared.
    std::shared_ptr<const std::function<void()>> fillWatcher_;
};

} // namespace runtime::display
