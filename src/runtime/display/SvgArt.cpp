#include "runtime/display/SvgArt.h"

#include "runtime/display/BitmapData.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace runtime::display {

namespace {
// Art without a size of its own is taken at this size.
constexpr double kDefaultSide = 100;
} // namespace

struct SvgArt::Handle {
    RsvgHandle* handle = nullptr;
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
    RsvgHandle* handle =
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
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
    RsvgRectangle viewport{0, 0, bounds_.width, bounds_.height};
    rsvg_handle_render_document(handle_->handle, cr, &viewport, nullptr);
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
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    cairo_t* cr = cairo_create(surface);
    cairo_translate(cr, -x + 0.5, -y + 0.5);
    render(cr);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    bool hit = (*reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface)) >> 24) != 0;
    cairo_surface_destroy(surface);
    return hit;
}

} // namespace runtime::display
