/*
 * Records drawing calls as a list of items, then measures, hit-tests and paints that list with
 * cairo. Style calls only set the current fill and line; the first segment after one opens an item
 * that copies them, and later segments join its path until a style call, a piece of art or clear()
 * ends it. Items are painted in the order they were added, so later ones lie on top. Added
 * segments and art, the clearing of a non-empty drawing and changes of a watched bitmap raise the
 * version and call the owner's callback.
 */
#include "runtime/display/Graphics.h"

#include "runtime/display/BitmapData.h"
#include "runtime/display/SvgArt.h"
#include "runtime/render/Painter.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

namespace runtime::display {

namespace {
// Control-point distance of a cubic quarter circle, per unit of radius.
constexpr double kKappa = 0.5522847498307936;

// Grows a box point by point. It starts inside out, so the first point sets all four sides and
// left > right means that none came. A single point gives a box of zero size, which does not count
// as empty.
struct Extent {
    double left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
    void add(double x, double y)
    {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
    bool empty() const { return left > right; }
    geom::Rectangle rect() const
    {
        return empty() ? geom::Rectangle{} : geom::Rectangle{left, top, right - left, bottom - top};
    }
};

// The extremes of a cubic curve along one axis, between its end points.
template <class F>
void cubicExtremes(double p0, double p1, double p2, double p3, F&& at)
{
    // These are the terms of a*t^2 + b*t + c, the curve's derivative divided by 3. Points 0, 1, 1,
    // 0 give a = 0, b = -2, c = 1, so the turn is at t = 0.5, where cubicAt() yields 0.75.
    double a = -p0 + 3 * p1 - 3 * p2 + p3;
    double b = 2 * (p0 - 2 * p1 + p2);
    double c = p1 - p0;
    auto consider = [&](double t) {
        // The ends themselves are left out because the caller adds both end points anyway.
        if (t > 0 && t < 1) {
            at(t);
        }
    };
    // With a near 0 the equation is linear, and the quadratic formula would divide by almost
    // nothing. With b near 0 as well the slope is constant and there is no turn to report.
    if (std::abs(a) < 1e-12) {
        if (std::abs(b) > 1e-12) {
            consider(-c / b);
        }
        return;
    }
    double disc = b * b - 4 * a * c;
    // Without a real root the curve runs one way along this axis, so its end points are its
    // extremes.
    if (disc < 0) {
        return;
    }
    double root = std::sqrt(disc);
    consider((-b + root) / (2 * a));
    consider((-b - root) / (2 * a));
}

double cubicAt(double p0, double p1, double p2, double p3, double t)
{
    double u = 1 - t;
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

// cairo's in-fill and in-stroke tests ignore the size of the surface, so one pixel is enough. The
// context is shared, so a caller must set the state it depends on.
cairo_t* probe()
{
    // One context for hit tests, kept for the process.
    static cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    static cairo_t* cr = cairo_create(surface);
    return cr;
}
} // namespace

Graphics::Graphics(std::function<void()> changed)
    : changed_(std::move(changed))
{
}

void Graphics::changed()
{
    // The version goes up before the callback, so a listener that compares version() already sees
    // the new number.
    ++version_;
    if (changed_) {
        changed_();
    }
}

// Forgets the current styles and the pen as well as the items. Clearing a drawing without items
// leaves the version alone and calls nobody.
void Graphics::clear()
{
    bool had = !items_.empty();
    items_.clear();
    fill_.reset();
    fillWatcher_.reset();
    line_.reset();
    penX_ = penY_ = 0;
    open_ = false;
    if (had) {
        changed();
    }
}

void Graphics::startItem() { open_ = false; }

// Gives the item that takes the next segment, opening one with the current styles if needed. A new
// path starts with a Move to the pen, so its first line or curve has a starting point.
Graphics::Item& Graphics::current()
{
    if (!open_ || items_.empty()) {
        Item item;
        item.fill = fill_;
        item.line = line_;
        item.path.push_back({Verb::Move, 0, 0, 0, 0, penX_, penY_});
        items_.push_back(std::move(item));
        open_ = true;
    }
    return items_.back();
}

void Graphics::beginFill(std::uint32_t rgb, double alpha)
{
    // The fill is only noted here: until a segment follows, no item is made and changed() is not
    // called.
    fill_ = Fill{rgb & 0xFFFFFF, std::clamp(alpha, 0.0, 1.0), nullptr, {}, true, false};
    startItem();
}

void Graphics::beginBitmapFill(
    const core::Ref<BitmapData>& bitmap, const std::optional<geom::Matrix>& matrix, bool repeat, bool smooth)
{
    fill_ = Fill{0, 1, bitmap, matrix.value_or(geom::Matrix{}), repeat, smooth};
    if (bitmap) {
        // One watcher serves the bitmap fills made until clear() drops it. It captures this, which
        // is one reason the drawing must not be copied or moved.
        if (!fillWatcher_) {
            fillWatcher_ = std::make_shared<const std::function<void()>>([this] { changed(); });
        }
        bitmap->watch(fillWatcher_);
    }
    startItem();
}

void Graphics::endFill()
{
    fill_.reset();
    startItem();
}

void Graphics::lineStyle(double thickness, std::uint32_t rgb, double alpha)
{
    // NaN has to be tested first: std::max(0.0, NaN) gives 0.0, which would turn "no line" into a
    // hairline. Negative values do become 0 and so draw a hairline.
    if (std::isnan(thickness)) {
        line_.reset();
    } else {
        line_ = Line{std::max(0.0, thickness), rgb & 0xFFFFFF, std::clamp(alpha, 0.0, 1.0)};
    }
    startItem();
}

void Graphics::addSegment(const Segment& segment)
{
    // current() must run before the pen moves, since a new item starts from the old pen position.
    current().path.push_back(segment);
    penX_ = segment.x;
    penY_ = segment.y;
    changed();
}

void Graphics::moveTo(double x, double y)
{
    penX_ = x;
    penY_ = y;
    // With no open item the pen alone is remembered, and current() starts the next path there. A
    // move draws nothing, so changed() is not called.
    if (open_ && !items_.empty()) {
        items_.back().path.push_back({Verb::Move, 0, 0, 0, 0, x, y});
    }
}

void Graphics::lineTo(double x, double y) { addSegment({Verb::Line, 0, 0, 0, 0, x, y}); }

void Graphics::curveTo(double controlX, double controlY, double anchorX, double anchorY)
{
    addSegment({Verb::Quad, controlX, controlY, 0, 0, anchorX, anchorY});
}

void Graphics::cubicCurveTo(double c1x, double c1y, double c2x, double c2y, double anchorX, double anchorY)
{
    addSegment({Verb::Cubic, c1x, c1y, c2x, c2y, anchorX, anchorY});
}

// Figures drawn under one style share a path, and the even-odd rule leaves out what two of them
// both cover: a circle of radius 5 inside one of radius 10 makes a ring.
void Graphics::drawRect(double x, double y, double width, double height)
{
    moveTo(x, y);
    lineTo(x + width, y);
    lineTo(x + width, y + height);
    lineTo(x, y + height);
    lineTo(x, y);
}

void Graphics::drawRoundRect(double x, double y, double width, double height, double ellipseWidth, double ellipseHeight)
{
    // Radii are halves of the ellipse's sizes, held to half the rectangle: an ellipseWidth of 300
    // on a width of 100 gives rx = 50, so opposite corners just meet.
    double rx = std::min(std::abs(ellipseWidth) / 2, std::abs(width) / 2);
    double ry = std::min(std::abs(std::isnan(ellipseHeight) ? ellipseWidth : ellipseHeight) / 2, std::abs(height) / 2);
    if (rx <= 0 || ry <= 0) {
        drawRect(x, y, width, height);
        return;
    }
    double kx = rx * kKappa;
    double ky = ry * kKappa;
    double r = x + width;
    double b = y + height;
    moveTo(x + rx, y);
    lineTo(r - rx, y);
    // For x = 0, width 100 and rx = 10, kx is about 5.52, so this corner leaves the top edge at 90
    // with its first control point at about 95.52.
    cubicCurveTo(r - rx + kx, y, r, y + ry - ky, r, y + ry);
    lineTo(r, b - ry);
    cubicCurveTo(r, b - ry + ky, r - rx + kx, b, r - rx, b);
    lineTo(x + rx, b);
    cubicCurveTo(x + rx - kx, b, x, b - ry + ky, x, b - ry);
    lineTo(x, y + ry);
    cubicCurveTo(x, y + ry - ky, x + rx - kx, y, x + rx, y);
}

void Graphics::drawCircle(double x, double y, double radius)
{
    // The circle is given by its centre, the ellipse by the top left corner of its box.
    drawEllipse(x - radius, y - radius, radius * 2, radius * 2);
}

void Graphics::drawEllipse(double x, double y, double width, double height)
{
    double rx = width / 2;
    double ry = height / 2;
    double cx = x + rx;
    double cy = y + ry;
    double kx = rx * kKappa;
    double ky = ry * kKappa;
    // Starts at the rightmost point and goes round in four quarter curves, back to where it began.
    moveTo(cx + rx, cy);
    cubicCurveTo(cx + rx, cy + ky, cx + kx, cy + ry, cx, cy + ry);
    cubicCurveTo(cx - kx, cy + ry, cx - rx, cy + ky, cx - rx, cy);
    cubicCurveTo(cx - rx, cy - ky, cx - kx, cy - ry, cx, cy - ry);
    cubicCurveTo(cx + kx, cy - ry, cx + rx, cy - ky, cx + rx, cy);
}

void Graphics::drawSvg(const core::Ref<SvgArt>& art, const geom::Matrix& transform)
{
    if (!art) {
        return;
    }
    Item item;
    item.art = art;
    item.artTransform = transform;
    items_.push_back(std::move(item));
    // Closing the item makes later segments start a new one, which lies above the art. The current
    // styles and the pen stay as they were.
    open_ = false;
    changed();
}

bool Graphics::isPlainVector() const
{
    return std::none_of(
        items_.begin(), items_.end(), [](const Item& item) { return item.art || (item.fill && item.fill->bitmap); });
}

std::size_t Graphics::segmentCount() const
{
    std::size_t count = 0;
    for (const Item& item : items_) {
        // Moves count too: a rectangle drawn on its own holds 5, one Move and four Lines.
        count += item.path.size();
    }
    return count;
}

geom::Rectangle Graphics::bounds(bool withStrokes) const
{
    Extent total;
    for (const Item& item : items_) {
        if (item.art) {
            geom::Rectangle r = item.artTransform.apply(item.art->bounds());
            total.add(r.x, r.y);
            total.add(r.right(), r.bottom());
            continue;
        }
        if (item.path.size() < 2) {
            continue;
        }
        Extent e;
        double px = 0;
        double py = 0;
        auto curve = [&](double c1x, double c1y, double c2x, double c2y, double x, double y) {
            e.add(px, py);
            e.add(x, y);
            // A turn along one axis is added as a whole point of the curve; the point lies on the
            // curve, so it never widens the box along the other axis.
            auto at = [&](double t) { e.add(cubicAt(px, c1x, c2x, x, t), cubicAt(py, c1y, c2y, y, t)); };
            cubicExtremes(px, c1x, c2x, x, at);
            cubicExtremes(py, c1y, c2y, y, at);
        };
        for (const Segment& s : item.path) {
            switch (s.verb) {
            case Verb::Move:
                // A Move only shifts the starting point, so a pen moved far away without drawing
                // does not widen the bounds.
                break;
            case Verb::Line:
                e.add(px, py);
                e.add(s.x, s.y);
                break;
            case Verb::Quad:
                // A quadratic curve is the same as a cubic whose control points lie two thirds of
                // the way from each end to its control: 0, 3, 6 gives controls 2 and 4.
                // tracePath() uses the same conversion, so bounds and picture agree.
                curve(px + 2.0 / 3 * (s.x1 - px), py + 2.0 / 3 * (s.y1 - py), s.x + 2.0 / 3 * (s.x1 - s.x),
                    s.y + 2.0 / 3 * (s.y1 - s.y), s.x, s.y);
                break;
            case Verb::Cubic:
                curve(s.x1, s.y1, s.x2, s.y2, s.x, s.y);
                break;
            }
            px = s.x;
            py = s.y;
        }
        if (e.empty()) {
            continue;
        }
        // Half the thickness is enough because paint() uses round caps and joins, which reach no
        // further. A hairline adds nothing here.
        double half = withStrokes && item.line ? item.line->thickness / 2 : 0;
        total.add(e.left - half, e.top - half);
        total.add(e.right + half, e.bottom + half);
    }
    return total.rect();
}

namespace {
// The path's type is deduced because Segment and Verb are private to Graphics. Open figures are
// left open: cairo closes them for a fill but not for a stroke.
void tracePath(cairo_t* cr, const auto& path)
{
    cairo_new_path(cr);
    double px = 0;
    double py = 0;
    for (const auto& s : path) {
        switch (s.verb) {
        case decltype(s.verb)::Move:
            cairo_move_to(cr, s.x, s.y);
            break;
        case decltype(s.verb)::Line:
            cairo_line_to(cr, s.x, s.y);
            break;
        case decltype(s.verb)::Quad:
            cairo_curve_to(cr, px + 2.0 / 3 * (s.x1 - px), py + 2.0 / 3 * (s.y1 - py), s.x + 2.0 / 3 * (s.x1 - s.x),
                s.y + 2.0 / 3 * (s.y1 - s.y), s.x, s.y);
            break;
        case decltype(s.verb)::Cubic:
            cairo_curve_to(cr, s.x1, s.y1, s.x2, s.y2, s.x, s.y);
            break;
        }
        px = s.x;
        py = s.y;
    }
}
} // namespace

bool Graphics::hitTest(double x, double y, bool shapeFlag) const
{
    // The quick test takes the whole box, including gaps between the items.
    if (!shapeFlag) {
        return bounds(true).contains(x, y);
    }
    cairo_t* cr = probe();
    cairo_identity_matrix(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        const Item& item = *it;
        if (item.art) {
            // The point is taken back into the art's own coordinates, which needs an inverse; art
            // flattened by its transform cannot be hit.
            if (item.artTransform.isInvertible()) {
                geom::Point p = item.artTransform.inverted().apply(geom::Point{x, y});
                if (item.art->covers(p.x, p.y)) {
                    return true;
                }
            }
            continue;
        }
        tracePath(cr, item.path);
        // Only the shape counts, not the colour: a fill of alpha 0 is hit as well. Holes left by
        // the even-odd rule are not.
        if (item.fill && cairo_in_fill(cr, x, y)) {
            cairo_new_path(cr);
            return true;
        }
        if (item.line) {
            // Thin lines are tested as 1 unit wide, so a hairline is hit within half a unit on
            // either side.
            cairo_set_line_width(cr, std::max(item.line->thickness, 1.0));
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            bool hit = cairo_in_stroke(cr, x, y);
            cairo_new_path(cr);
            if (hit) {
                return true;
            }
        }
        cairo_new_path(cr);
    }
    return false;
}

bool Graphics::paint(render::Painter& painter) const
{
    bool recolour = !painter.colorTransform().isAlphaOnly();
    if (recolour &&
        std::any_of(items_.begin(), items_.end(), [](const Item& item) { return item.fill && item.fill->bitmap; })) {
        // A bitmap fill takes the colour change on its pixels: the drawing becomes one picture.
        bool exact = true;
        // The inner painter must carry an alpha-only colour change, or this branch would be taken
        // again without end.
        painter.paintTransformed([&](render::Painter& inner) { exact = paint(inner); }, bounds(true));
        return exact;
    }
    // Art takes the colour change on a picture of its own, which it keeps.
    double artAlpha = recolour ? painter.opacity() : painter.alpha();
    cairo_t* cr = painter.cairo();
    bool exact = true;
    for (const Item& item : items_) {
        painter.applyMatrix();
        if (item.art) {
            cairo_save(cr);
            cairo_matrix_t m;
            // cairo_set_matrix replaces the matrix instead of adding to it, so the art's transform
            // is first joined with the painter's.
            geom::Matrix t = item.artTransform.concat(painter.matrix());
            cairo_matrix_init(&m, t.a, t.b, t.c, t.d, t.tx, t.ty);
            cairo_set_matrix(cr, &m);
            // The art is painted on the left of &&, so it is still drawn after an earlier item has
            // set exact to false.
            exact = item.art->paint(cr, artAlpha, painter.colorTransform()) && exact;
            cairo_restore(cr);
            continue;
        }
        if (item.path.size() < 2) {
            continue;
        }
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        if (item.fill) {
            tracePath(cr, item.path);
            // A disposed bitmap matches neither branch: the fill is left out, while the item's
            // line is still drawn.
            if (item.fill->bitmap && !item.fill->bitmap->disposed()) {
                cairo_pattern_t* pattern = cairo_pattern_create_for_surface(item.fill->bitmap->surface());
                // cairo wants the way from the drawing to the bitmap, the reverse of the fill's
                // matrix: when the bitmap is drawn at double size, x = 10 reads its pixel column
                // 5.
                geom::Matrix inverse = item.fill->matrix.inverted();
                cairo_matrix_t m;
                cairo_matrix_init(&m, inverse.a, inverse.b, inverse.c, inverse.d, inverse.tx, inverse.ty);
                cairo_pattern_set_matrix(pattern, &m);
                cairo_pattern_set_extend(pattern, item.fill->repeat ? CAIRO_EXTEND_REPEAT : CAIRO_EXTEND_PAD);
                cairo_pattern_set_filter(pattern, item.fill->smooth ? CAIRO_FILTER_BILINEAR : CAIRO_FILTER_NEAREST);
                cairo_set_source(cr, pattern);
                // cairo_fill takes no extra alpha, so the path becomes a clip and the bitmap is
                // painted through it; the restore lifts the clip again.
                if (painter.alpha() < 1) {
                    cairo_save(cr);
                    cairo_clip(cr);
                    cairo_paint_with_alpha(cr, painter.alpha());
                    cairo_restore(cr);
                } else {
                    cairo_fill(cr);
                }
                // The context holds its own reference to the source, so this gives up only ours.
                cairo_pattern_destroy(pattern);
            } else if (!item.fill->bitmap) {
                render::Painter::Rgba c = painter.color(item.fill->rgb, item.fill->alpha);
                cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
                cairo_fill(cr);
            }
        }
        if (item.line) {
            // The path is traced again because filling or clipping used it up. The line comes
            // after the fill and covers its edge.
            tracePath(cr, item.path);
            double width = item.line->thickness;
            if (width <= 0) {
                // A hairline: one device pixel whatever the scale.
                double dx = 1;
                double dy = 0;
                // At a scale of 4 the device step (1, 0) becomes (0.25, 0), so the width is 0.25
                // units; hypot keeps the length right under rotation.
                cairo_device_to_user_distance(cr, &dx, &dy);
                width = std::hypot(dx, dy);
            }
            cairo_set_line_width(cr, width);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            render::Painter::Rgba c = painter.color(item.line->rgb, item.line->alpha);
            cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
            cairo_stroke(cr);
        }
    }
    return exact;
}

} // namespace runtime::display
