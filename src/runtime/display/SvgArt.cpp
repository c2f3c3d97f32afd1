#include "runtime/display/SvgArt.h"

#include "runtime/core/MainQueue.h"
#include "runtime/core/Workers.h"
#include "runtime/display/BitmapData.h"
#include "runtime/render/PixelView.h"
#include "runtime/render/Pixels.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <mutex>
#include <sstream>
#include <stdexcept>

namespace runtime::display {

namespace {
// Art without a size of its own is taken at this size.
constexpr double kDefaultSide = 100;
// A scale on a step counts as that step despite rounding.
constexpr double kStepTolerance = 1e-9;
} // namespace

struct SvgArt::Handle {
    RsvgHandle* handle = nullptr;
    // One drawing at a time: a worker may be drawing the art ahead while the game thread draws it.
    std::mutex drawing;
    ~Handle()
    {
        if (handle != nullptr) {
            g_object_unref(handle);
        }
    }
};

SvgArt::SvgArt(std::unique_ptr<Handle> handle)
    : handle_(std::move(handle))
{
    double width = 0;
    double height = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle_->handle, &width, &height)) {
        gboolean hasWidth = FALSE;
        gboolean hasHeight = FALSE;
        gboolean hasViewBox = FALSE;
        RsvgLength w;
        RsvgLength h;
        RsvgRectangle viewBox;
        rsvg_handle_get_intrinsic_dimensions(handle_->handle, &hasWidth, &w, &hasHeight, &h, &hasViewBox, &viewBox);
        width = hasViewBox ? viewBox.width : kDefaultSide;
        height = hasViewBox ? viewBox.height : kDefaultSide;
    }
    bounds_ = {0, 0, width, height};
}

SvgArt::~SvgArt() = default;

core::Ref<SvgArt> SvgArt::parse(std::string_view svg)
{
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
    if (handle == nullptr) {
        std::string message = error != nullptr ? error->message : "unknown error";
        if (error != nullptr) {
            g_error_free(error);
        }
        throw std::invalid_argument("not SVG art: " + message);
    }
    rsvg_handle_set_dpi(handle, 96);
    auto owned = std::make_unique<Handle>();
    owned->handle = handle;
    return core::make<SvgArt>(std::move(owned));
}

core::Ref<SvgArt> SvgArt::load(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::invalid_argument("cannot read SVG art: " + path);
    }
    std::ostringstream text;
    text << in.rdbuf();
    return parse(text.str());
}

void SvgArt::render(_cairo* cr) const
{
    std::lock_guard lock(handle_->drawing);
    RsvgRectangle viewport{0, 0, bounds_.width, bounds_.height};
    rsvg_handle_render_document(handle_->handle, cr, &viewport, nullptr);
}

const SvgArt::Picture* SvgArt::pictureFor(double scale) const
{
    double step = std::pow(kScaleStep, std::ceil(std::log(scale) / std::log(kScaleStep) - kStepTolerance));
    auto found = std::find_if(pictures_.begin(), pictures_.end(), [&](const Picture& p) { return p.scale == step; });
    if (found != pictures_.end()) {
        std::rotate(pictures_.begin(), found, found + 1);
        return &pictures_.front();
    }
    double pixels = bounds_.width * bounds_.height * step * step;
    if (pixels > kMaxPicturePixels) {
        return nullptr;
    }
    if (pixels <= kDrawAheadPixels || pictures_.empty()) {
        keep({step, rasterize(step)});
        return &pictures_.front();
    }
    if (drawingAhead_ == 0) {
        drawingAhead_ = step;
        core::Ref<const SvgArt> art = self<SvgArt>();
        core::MainQueue::instance().beginJob();
        core::Workers::run([art, step] {
            core::Ref<BitmapData> bitmap = art->rasterize(step);
            core::MainQueue::instance().endJob([art, step, bitmap] {
                art->drawingAhead_ = 0;
                art->keep({step, bitmap});
            });
        });
    }
    // Meanwhile the picture nearest in scale stands in.
    auto nearest = std::min_element(pictures_.begin(), pictures_.end(), [&](const Picture& a, const Picture& b) {
        return std::abs(std::log(a.scale / step)) < std::abs(std::log(b.scale / step));
    });
    return &*nearest;
}

void SvgArt::keep(Picture picture) const
{
    pictures_.insert(pictures_.begin(), std::move(picture));
    if (pictures_.size() > kPicturesKept) {
        pictures_.pop_back();
    }
}

void SvgArt::paint(_cairo* cr, double alpha) const { paint(cr, alpha, {}); }

void SvgArt::paint(_cairo* cr, double alpha, const geom::ColorTransform& color) const
{
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    double scale = std::max(std::hypot(m.xx, m.yx), std::hypot(m.xy, m.yy));
    if (!(scale > 0) || !std::isfinite(scale) || !(alpha > 0)) {
        return; // squashed flat, or invisible: nothing to draw
    }
    geom::ColorTransform colour = color;
    colour.alphaMultiplier = 1;
    colour.alphaOffset = 0;
    const Picture* picture = pictureFor(scale);
    if (picture == nullptr) {
        paintDirectly(cr, alpha, colour);
        return;
    }
    const BitmapData& bitmap = colour.isIdentity() ? *picture->bitmap : tinted(*picture, colour);
    cairo_save(cr);
    cairo_scale(cr, 1 / picture->scale, 1 / picture->scale);
    cairo_set_source_surface(cr, bitmap.surface(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
}

void SvgArt::paintDirectly(_cairo* cr, double alpha, const geom::ColorTransform& color) const
{
    if (alpha >= 1 && color.isIdentity()) {
        render(cr);
        return;
    }
    cairo_save(cr);
    if (!color.isIdentity()) {
        // Recoloured within the art's own area only, as a picture of it would be.
        cairo_rectangle(cr, bounds_.x, bounds_.y, bounds_.width, bounds_.height);
        cairo_clip(cr);
    }
    cairo_push_group(cr);
    render(cr);
    cairo_pattern_t* group = cairo_pop_group(cr);
    cairo_surface_t* surface = nullptr;
    if (!color.isIdentity() && cairo_pattern_get_surface(group, &surface) == CAIRO_STATUS_SUCCESS) {
        cairo_surface_flush(surface);
        render::pixels::applyColorTransform(
            {reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface)),
                cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface),
                cairo_image_surface_get_stride(surface) / 4},
            color);
        cairo_surface_mark_dirty(surface);
    }
    cairo_set_source(cr, group);
    cairo_paint_with_alpha(cr, alpha);
    cairo_pattern_destroy(group);
    cairo_restore(cr);
}

const BitmapData& SvgArt::tinted(const Picture& picture, const geom::ColorTransform& color) const
{
    auto found = std::find_if(tinted_.begin(), tinted_.end(),
        [&](const TintedPicture& t) { return t.plain == picture.bitmap && t.color == color; });
    if (found == tinted_.end()) {
        // The colour change is the same on every pixel's own colour, so it may come before the picture
        // is resampled to the device as well as after.
        core::Ref<BitmapData> bitmap = picture.bitmap->clone();
        bitmap->colorTransform(bitmap->rect(), color);
        tinted_.insert(tinted_.begin(), {picture.bitmap, color, std::move(bitmap)});
        if (tinted_.size() > kPicturesKept) {
            tinted_.pop_back();
        }
    } else if (found != tinted_.begin()) {
        std::rotate(tinted_.begin(), found, found + 1);
    }
    return *tinted_.front().bitmap;
}

core::Ref<BitmapData> SvgArt::rasterize(double scale) const
{
    int w = std::max(1, static_cast<int>(std::ceil(bounds_.width * scale)));
    int h = std::max(1, static_cast<int>(std::ceil(bounds_.height * scale)));
    auto picture = core::make<BitmapData>(w, h, true, 0);
    cairo_t* cr = cairo_create(picture->surface());
    cairo_scale(cr, scale, scale);
    render(cr);
    cairo_destroy(cr);
    cairo_surface_flush(picture->surface());
    picture->pixelsChanged();
    return picture;
}

bool SvgArt::covers(double x, double y) const
{
    if (!bounds_.contains(x, y)) {
        return false;
    }
    // The picture the art was last drawn through answers, when it has one; else a small picture made
    // once for the pointer, so that asking again and again (a pointer moving, a test polling) draws
    // nothing.
    const Picture* picture = !pictures_.empty() ? &pictures_.front() : nullptr;
    if (picture == nullptr) {
        if (!coverage_.bitmap) {
            double side = std::max(bounds_.width, bounds_.height);
            coverage_ = {side > kCoverageSide ? kCoverageSide / side : 1.0, nullptr};
            coverage_.bitmap = rasterize(coverage_.scale);
        }
        picture = &coverage_;
    }
    auto px = static_cast<int>(std::floor(x * picture->scale));
    auto py = static_cast<int>(std::floor(y * picture->scale));
    return (picture->bitmap->getPixel32(px, py) >> 24) != 0;
}

} // namespace runtime::display
