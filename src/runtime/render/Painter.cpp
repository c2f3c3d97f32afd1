#include "runtime/render/Painter.h"

#include "runtime/display/BitmapData.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/display/Graphics.h"
#include "runtime/render/Pixels.h"
#include "runtime/render/RasterCache.h"
#include "runtime/render/Renderer.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

namespace runtime::render {

namespace {
constexpr double kFull = 255.0;
constexpr std::uint32_t kByte = 0xFF;
// Paths that change shape from frame to frame are drawn with this curve tolerance.
constexpr double kMovingTolerance = 0.25;
// Pictures larger than this on either side are not kept; the content is drawn directly.
constexpr double kMaxCacheSide = 4096;
// Plain drawings of at most this many segments are filled directly every time.
constexpr std::size_t kDirectSegments = 16;
// A picture kept at one scale stands in for a drawing growing to at most this many times its size; a
// drawing that grows further (a sliver rising into a stack, a dot popping up) is drawn anew, as a picture
// stretched so far shows its pixels as smears.
constexpr double kMaxResampleGrowth = 2;

// Whether a picture kept under `kept` can be resampled to stand in under `wanted` (both axis-aligned).
bool resamples(const geom::Matrix& kept, const geom::Matrix& wanted)
{
    if (kept.a == 0 || kept.d == 0) {
        return false;
    }
    double growX = std::abs(wanted.a / kept.a);
    double growY = std::abs(wanted.d / kept.d);
    return growX <= kMaxResampleGrowth && growY <= kMaxResampleGrowth;
}

cairo_matrix_t toCairo(const geom::Matrix& m)
{
    cairo_matrix_t c;
    cairo_matrix_init(&c, m.a, m.b, m.c, m.d, m.tx, m.ty);
    return c;
}

geom::ColorTransform withoutAlpha(geom::ColorTransform color)
{
    color.alphaMultiplier = 1;
    color.alphaOffset = 0;
    return color;
}

// Draws a picture under a transform, clipped to its own area.
void drawSurface(cairo_t* cr, cairo_surface_t* surface, const geom::Matrix& matrix, double x, double y,
    cairo_filter_t filter, double alpha)
{
    cairo_save(cr);
    cairo_matrix_t m = toCairo(matrix);
    cairo_set_matrix(cr, &m);
    cairo_set_source_surface(cr, surface, x, y);
    cairo_pattern_set_filter(cairo_get_source(cr), filter);
    cairo_rectangle(cr, x, y, cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface));
    if (alpha >= 1) {
        cairo_fill(cr);
    } else {
        cairo_clip(cr);
        cairo_paint_with_alpha(cr, alpha);
    }
    cairo_restore(cr);
}

// Fills a device rectangle with a picture placed at whole pixels.
void blit(cairo_t* cr, cairo_surface_t* surface, int x, int y, double alpha)
{
    drawSurface(cr, surface, geom::Matrix::translation(x, y), 0, 0, CAIRO_FILTER_NEAREST, alpha);
}

PixelView viewOf(cairo_surface_t* surface)
{
    cairo_surface_flush(surface);
    return {reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface)),
        cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface),
        cairo_image_surface_get_stride(surface) / 4};
}

render::RasterCache& cacheOf(const display::DisplayObject& owner, std::unique_ptr<RasterCache>& slot)
{
    (void)owner;
    if (!slot) {
        slot = std::make_unique<RasterCache>();
    }
    return *slot;
}
} // namespace

Painter::Painter(
    _cairo* cr, const geom::Matrix& matrix, const geom::ColorTransform& color, bool settled, Renderer* renderer)
    : cr_(cr)
    , matrix_(matrix)
    , color_(color)
    , settled_(settled)
    , renderer_(renderer)
{
}

void Painter::applyMatrix() const
{
    cairo_matrix_t m = toCairo(matrix_);
    cairo_set_matrix(cr_, &m);
}

Painter::Rgba Painter::color(std::uint32_t rgb, double alpha) const
{
    auto channel = [](double value, double multiplier, double offset) {
        return std::clamp(value * multiplier + offset, 0.0, kFull) / kFull;
    };
    return {channel(static_cast<double>((rgb >> 16) & kByte), color_.redMultiplier, color_.redOffset),
        channel(static_cast<double>((rgb >> 8) & kByte), color_.greenMultiplier, color_.greenOffset),
        channel(static_cast<double>(rgb & kByte), color_.blueMultiplier, color_.blueOffset),
        std::clamp(alpha * color_.alphaMultiplier + color_.alphaOffset / kFull, 0.0, 1.0)};
}

void Painter::settleLater(const display::DisplayObject& owner)
{
    if (renderer_ != nullptr) {
        renderer_->settleLater(owner);
    }
}

double Painter::opacity() const { return std::clamp(color_.alphaMultiplier + color_.alphaOffset / kFull, 0.0, 1.0); }

void Painter::paintTransformed(const std::function<void(Painter&)>& paint, const geom::Rectangle& area)
{
    // Antialiasing and filtering reach a pixel beyond the exact area.
    geom::Rectangle device = matrix_.apply(area).roundedOut().inflated(1, 1);
    if (device.isEmpty()) {
        return;
    }
    cairo_save(cr_);
    cairo_identity_matrix(cr_);
    cairo_rectangle(cr_, device.x, device.y, device.width, device.height);
    cairo_clip(cr_);
    cairo_push_group(cr_);
    Painter inner(cr_, matrix_, {}, settled_, renderer_);
    paint(inner);
    cairo_pattern_t* picture = cairo_pop_group(cr_);
    cairo_surface_t* surface = nullptr;
    if (cairo_pattern_get_surface(picture, &surface) == CAIRO_STATUS_SUCCESS) {
        pixels::applyColorTransform(viewOf(surface), withoutAlpha(color_));
        cairo_surface_mark_dirty(surface);
    }
    cairo_identity_matrix(cr_);
    cairo_set_source(cr_, picture);
    cairo_paint_with_alpha(cr_, opacity());
    cairo_pattern_destroy(picture);
    cairo_restore(cr_);
}

void Painter::drawVector(const display::Graphics& graphics, const display::DisplayObject& owner)
{
    if (graphics.empty()) {
        return;
    }
    const geom::Matrix& m = matrix_;
    geom::ColorTransform key = withoutAlpha(color_);
    double alpha = color_.alphaMultiplier;
    // Plain figures of a few segments fill faster than a picture of them copies.
    bool worthKeeping = !graphics.isPlainVector() || graphics.segmentCount() > kDirectSegments;
    RasterCache* cache = worthKeeping ? &cacheOf(owner, owner.render_.cache) : nullptr;
    // A drawing redrawn every frame is drawn directly while it changes, and kept once it rests.
    bool animated =
        cache != nullptr && renderer_ != nullptr && cache->animating(graphics.version(), renderer_->frame());
    if (m.isAxisAligned() && cache != nullptr) {
        if (cache->matches(m, key, graphics.version(), &graphics)) {
            blit(cr_, cache->surface(), static_cast<int>(std::lround(m.tx)) + cache->originX(),
                static_cast<int>(std::lround(m.ty)) + cache->originY(), alpha);
            return;
        }
        geom::Matrix linear{m.a, 0, 0, m.d, 0, 0};
        geom::Rectangle area = linear.apply(graphics.bounds(true)).roundedOut().inflated(1, 1);
        bool fits = !area.isEmpty() && area.width <= kMaxCacheSide && area.height <= kMaxCacheSide;
        if (settled_ && fits && !animated) {
            cairo_surface_t* surface = cairo_image_surface_create(
                CAIRO_FORMAT_ARGB32, static_cast<int>(area.width), static_cast<int>(area.height));
            cairo_t* picture = cairo_create(surface);
            Painter inner(picture, linear.concat(geom::Matrix::translation(-area.x, -area.y)), key, true, renderer_);
            bool exact = graphics.paint(inner);
            cairo_destroy(picture);
            if (!exact) {
                // Art of it was drawn through a picture of another scale: shown this once, and drawn
                // again once its own picture is here.
                blit(cr_, surface, static_cast<int>(std::lround(m.tx) + area.x),
                    static_cast<int>(std::lround(m.ty) + area.y), alpha);
                cairo_surface_destroy(surface);
                settleLater(owner);
                return;
            }
            cache->store(surface, linear, key, graphics.version(), &graphics, static_cast<int>(area.x),
                static_cast<int>(area.y));
            blit(cr_, surface, static_cast<int>(std::lround(m.tx)) + cache->originX(),
                static_cast<int>(std::lround(m.ty)) + cache->originY(), alpha);
            return;
        }
        if (!settled_ && cache->matches(cache->linear(), key, graphics.version(), &graphics) &&
            resamples(cache->linear(), m)) {
            // A zoom in progress: resample the picture kept at the old scale.
            geom::Matrix resample{m.a / cache->linear().a, 0, 0, m.d / cache->linear().d, m.tx, m.ty};
            drawSurface(
                cr_, cache->surface(), resample, cache->originX(), cache->originY(), CAIRO_FILTER_BILINEAR, alpha);
            settleLater(owner);
            return;
        }
    }
    cairo_save(cr_);
    if (!settled_ || animated) {
        cairo_set_antialias(cr_, CAIRO_ANTIALIAS_FAST);
        cairo_set_tolerance(cr_, kMovingTolerance);
        if (cache != nullptr || !m.isAxisAligned()) {
            settleLater(owner);
        }
    }
    graphics.paint(*this);
    cairo_restore(cr_);
}

void Painter::drawBitmap(const display::BitmapData& data, display::PixelSnapping snapping, bool smoothing,
    const display::DisplayObject* owner)
{
    cairo_surface_t* source = data.surface();
    if (source == nullptr) {
        return;
    }
    const geom::Matrix& m = matrix_;
    geom::ColorTransform key = withoutAlpha(color_);
    double alpha = opacity();
    bool plain = key.isIdentity();
    bool snap =
        snapping == display::PixelSnapping::Always || (snapping == display::PixelSnapping::Auto && m.isAxisAligned());
    cairo_filter_t filter = smoothing ? CAIRO_FILTER_BILINEAR : CAIRO_FILTER_NEAREST;

    if (snap && m.isAxisAligned() && m.a > 0 && m.d > 0) {
        int x = static_cast<int>(std::lround(m.tx));
        int y = static_cast<int>(std::lround(m.ty));
        if (m.a == 1 && m.d == 1 && plain) {
            blit(cr_, source, x, y, alpha);
            return;
        }
        if (owner != nullptr) {
            // A plain copy is shared through the picture; the picture's slot serves the first scale asked
            // for, and a bitmap shown at another scale or colour keeps its own.
            RasterCache& shared = data.scaledCopy();
            RasterCache& own = cacheOf(*owner, owner->render_.cache);
            if (plain && shared.matches(m, key, data.version(), &data)) {
                blit(cr_, shared.surface(), x, y, alpha);
                return;
            }
            if (own.matches(m, key, data.version(), &data)) {
                blit(cr_, own.surface(), x, y, alpha);
                return;
            }
            bool sharedFree =
                shared.surface() == nullptr || !shared.matches(shared.linear(), {}, data.version(), &data);
            RasterCache& cache = plain && sharedFree ? shared : own;
            if (settled_) {
                int w = std::max(1, static_cast<int>(std::lround(data.width() * m.a)));
                int h = std::max(1, static_cast<int>(std::lround(data.height() * m.d)));
                cairo_surface_t* scaled = cairo_image_surface_create(
                    data.transparent() || !plain ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24, w, h);
                cairo_t* picture = cairo_create(scaled);
                cairo_scale(picture, static_cast<double>(w) / data.width(), static_cast<double>(h) / data.height());
                cairo_set_source_surface(picture, source, 0, 0);
                cairo_pattern_set_filter(cairo_get_source(picture), CAIRO_FILTER_BILINEAR);
                cairo_set_operator(picture, CAIRO_OPERATOR_SOURCE);
                cairo_paint(picture);
                cairo_destroy(picture);
                if (!plain) {
                    pixels::applyColorTransform(viewOf(scaled), key);
                    cairo_surface_mark_dirty(scaled);
                }
                cache.store(scaled, m, key, data.version(), &data, 0, 0);
                blit(cr_, scaled, x, y, alpha);
                return;
            }
            settleLater(*owner);
        }
        geom::Matrix placed{m.a, 0, 0, m.d, static_cast<double>(x), static_cast<double>(y)};
        if (plain) {
            drawSurface(cr_, source, placed, 0, 0, CAIRO_FILTER_BILINEAR, alpha);
        } else {
            Painter self(cr_, placed, color_, settled_, renderer_);
            self.paintTransformed(
                [&](Painter& p) { drawSurface(p.cairo(), source, placed, 0, 0, CAIRO_FILTER_BILINEAR, 1); },
                data.rect());
        }
        return;
    }
    if (plain) {
        drawSurface(cr_, source, m, 0, 0, filter, alpha);
    } else {
        paintTransformed([&](Painter& p) { drawSurface(p.cairo(), source, m, 0, 0, filter, 1); }, data.rect());
    }
}

} // namespace runtime::render
