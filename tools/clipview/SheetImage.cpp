/*
 * Wraps shots in cairo surfaces to write them as PNG files or to draw many of them into one
 * labelled grid. A surface works directly on the pixel vector of its shot, so that vector must
 * keep its size and stay alive until the surface is destroyed. The finished grid is a shot as
 * well, so it goes through the same write as a single picture.
 */
#include "SheetImage.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

namespace clipview {

namespace {

constexpr int kGap = 8;
constexpr int kLabelHeight = 18;
constexpr double kLabelSize = 12;
constexpr double kSheetGrey = 0.88;
constexpr double kLabelGrey = 0.15;
constexpr double kFrameGrey = 0.7;

// The caller owns the surface and must destroy it. Rows are packed without padding, so the stride
// is four bytes per pixel. sheet() also draws into its own output through this surface.
cairo_surface_t* surfaceOf(const Shot& shot)
{
    // Cairo reads the pixels in place; the shot outlives the surface.
    auto* data = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(shot.pixels.data()));
    return cairo_image_surface_create_for_data(data, CAIRO_FORMAT_ARGB32, shot.width, shot.height, shot.width * 4);
}

} // namespace

bool SheetImage::write(const Shot& shot, const std::string& path)
{
    // A shot without area never reaches cairo and fails like an unwritable file.
    if (shot.width <= 0 || shot.height <= 0) {
        return false;
    }
    cairo_surface_t* surface = surfaceOf(shot);
    bool ok = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return ok;
}

Shot SheetImage::sheet(const std::vector<Shot>& shots, int columns)
{
    int count = static_cast<int>(shots.size());
    if (columns <= 0) {
        // Ten shots give ceil(3.16) = 4 columns and (10 + 3) / 4 = 3 rows. No shots still give one
        // column, which keeps the division below valid.
        columns = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count)))));
    }
    columns = std::min(columns, std::max(count, 1));
    int rows = (count + columns - 1) / columns;
    int cellWidth = 0;
    int cellHeight = 0;
    for (const Shot& shot : shots) {
        cellWidth = std::max(cellWidth, shot.width);
        cellHeight = std::max(cellHeight, shot.height);
    }
    // A label never runs into the next cell.
    {
        // Measuring text needs a context, and the real surface cannot exist until the cell size is
        // known. The font and size must match those chosen for drawing below.
        cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
        cairo_t* cr = cairo_create(scratch);
        cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(cr, kLabelSize);
        for (const Shot& shot : shots) {
            cairo_text_extents_t extents;
            cairo_text_extents(cr, shot.label.c_str(), &extents);
            cellWidth = std::max(cellWidth, static_cast<int>(std::ceil(extents.x_advance)) + kGap);
        }
        cairo_destroy(cr);
        cairo_surface_destroy(scratch);
    }
    Shot out;
    // There is a gap before the first cell and after each one: three cells of 100 make 8 + 3 * 108
    // = 332.
    out.width = kGap + columns * (cellWidth + kGap);
    out.height = kGap + rows * (cellHeight + kLabelHeight + kGap);
    out.pixels.assign(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height), 0);
    cairo_surface_t* surface = surfaceOf(out);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, kSheetGrey, kSheetGrey, kSheetGrey);
    cairo_paint(cr);
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, kLabelSize);
    for (int i = 0; i < count; ++i) {
        const Shot& shot = shots[static_cast<std::size_t>(i)];
        double left = kGap + (i % columns) * (cellWidth + kGap);
        double top = kGap + (i / columns) * (cellHeight + kLabelHeight + kGap);
        // Each shot sits in the middle of its cell, framed so that its own edges show.
        double x = left + std::floor((cellWidth - shot.width) / 2.0);
        // Rounding down keeps offsets whole: a shot 51 high in a cell of 100 starts 24 down, not
        // 24.5, so its pixels are not blurred.
        double y = top + std::floor((cellHeight - shot.height) / 2.0);
        cairo_surface_t* picture = surfaceOf(shot);
        cairo_set_source_surface(cr, picture, x, y);
        cairo_paint(cr);
        cairo_surface_destroy(picture);
        cairo_set_source_rgb(cr, kFrameGrey, kFrameGrey, kFrameGrey);
        cairo_set_line_width(cr, 1);
        // A line of width 1 centred on a half pixel fills exactly one pixel, here just outside the
        // shot.
        cairo_rectangle(cr, x - 0.5, y - 0.5, shot.width + 1, shot.height + 1);
        cairo_stroke(cr);
        cairo_text_extents_t extents;
        cairo_text_extents(cr, shot.label.c_str(), &extents);
        cairo_set_source_rgb(cr, kLabelGrey, kLabelGrey, kLabelGrey);
        cairo_move_to(
            cr, left + std::max(0.0, (cellWidth - extents.x_advance) / 2), top + cellHeight + kLabelHeight - 5);
        cairo_show_text(cr, shot.label.c_str());
    }
    cairo_destroy(cr);
    // Pending drawing must reach the pixels before they are read through the vector.
    cairo_surface_flush(surface);
    cairo_surface_destroy(surface);
    return out;
}

} // namespace clipview
