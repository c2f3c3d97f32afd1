/*
 * Keeps a picture as one vector of premultiplied pixels and works on it either directly or through
 * a cairo surface made over the same memory. Rectangle operations are cut to the pictures involved
 * before pixels are touched; plain colours pass through premultiply on the way in and getPixel32
 * on the way out. A change ends by raising the version and calling the watchers. Because the
 * surface points straight into the vector, the vector must not be reallocated while a surface
 * exists.
 */
#include "runtime/display/BitmapData.h"

#include "runtime/display/BitmapFilter.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/render/Pixels.h"
#include "runtime/render/RasterCache.h"
#include "runtime/render/Renderer.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace runtime::display {

namespace {
constexpr std::uint32_t kOpaque = 0xFF000000;
constexpr std::uint32_t kByte = 0xFF;

// Rounds down rather than towards zero, so that -0.5 gives -1 and the pixel grid stays even across
// 0. The value must fit an int.
int toInt(double v) { return static_cast<int>(std::floor(v)); }

// Erase takes the source's alpha away from what is already there; its colour plays no part. Normal
// and Layer both end in plain OVER.
cairo_operator_t operatorOf(BlendMode mode)
{
    switch (mode) {
    case BlendMode::Add:
        return CAIRO_OPERATOR_ADD;
    case BlendMode::Multiply:
        return CAIRO_OPERATOR_MULTIPLY;
    case BlendMode::Screen:
        return CAIRO_OPERATOR_SCREEN;
    case BlendMode::Erase:
        return CAIRO_OPERATOR_DEST_OUT;
    case BlendMode::Normal:
    case BlendMode::Layer:
        break;
    }
    return CAIRO_OPERATOR_OVER;
}

// The part of a source rectangle at destPoint that lies inside both pictures, as whole pixels.
struct Span {
    int sx, sy, dx, dy, w, h;
};
// Cuts at the near edges first, moving the other picture's start by the same amount so that pixels
// keep their pairing, then at the far edges. With source x -3, width 10, destination x 1 and both
// pictures 8 wide, the first step gives sx 0, w 7, dx 4, and the far edge of the destination
// leaves w 4.
Span clipSpan(
    const geom::Rectangle& sourceRect, const geom::Point& destPoint, int sourceW, int sourceH, int destW, int destH)
{
    int sx = toInt(sourceRect.x);
    int sy = toInt(sourceRect.y);
    int w = toInt(sourceRect.width);
    int h = toInt(sourceRect.height);
    int dx = toInt(destPoint.x);
    int dy = toInt(destPoint.y);
    if (sx < 0) {
        w += sx;
        dx -= sx;
        sx = 0;
    }
    if (sy < 0) {
        h += sy;
        dy -= sy;
        sy = 0;
    }
    // Has to follow the source's cut, which may already have raised dx: source x -3 with
    // destination x -2 arrives here as dx 1 and loses nothing more. Raising sx here cannot make it
    // negative again.
    if (dx < 0) {
        w += dx;
        sx -= dx;
        dx = 0;
    }
    if (dy < 0) {
        h += dy;
        sy -= dy;
        dy = 0;
    }
    // A start beyond the far edge makes the room left negative; the clamp to 0 turns that into
    // loops that do not run.
    w = std::min({w, sourceW - sx, destW - dx});
    h = std::min({h, sourceH - sy, destH - dy});
    return {sx, sy, dx, dy, std::max(w, 0), std::max(h, 0)};
}
} // namespace

// The pixel count and premultiply read width_, height_ and transparent_, so those members must
// stay declared before pixels_. Negative sizes become 0.
BitmapData::BitmapData(int width, int height, bool transparent, std::uint32_t fillColor)
    : width_(std::max(width, 0))
    , height_(std::max(height, 0))
    , transparent_(transparent)
    , pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), premultiply(fillColor))
{
}

BitmapData::BitmapData(int width, int height, std::vector<std::uint32_t> premultipliedPixels, bool transparent)
    : width_(std::max(width, 0))
    , height_(std::max(height, 0))
    , transparent_(transparent)
    , pixels_(std::move(premultipliedPixels))
{
    // All later indexing relies on this product, so a wrong count is refused here. A negative size
    // counts as 0 and therefore needs an empty vector.
    if (pixels_.size() != static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_)) {
        throw std::invalid_argument("bitmap data: the pixels do not match the size");
    }
}

BitmapData::~BitmapData()
{
    // The body runs before the members are destroyed, so the surface is released while its pixels
    // still exist.
    if (surface_ != nullptr) {
        cairo_surface_destroy(surface_);
    }
}

// An opaque picture stores 0x00123456 as 0xFF123456. At full alpha the plain and the premultiplied
// colour are the same, so no multiplication is needed.
std::uint32_t BitmapData::premultiply(std::uint32_t argb) const
{
    return transparent_ ? render::pixels::premultiply(argb) : (argb | kOpaque);
}

// The version goes up before the watchers run, so a watcher that compares versions sees the new
// one. Cairo must be told as well, because the pixels changed without its drawing calls.
void BitmapData::touch()
{
    ++version_;
    if (surface_ != nullptr) {
        cairo_surface_mark_dirty(surface_);
    }
    tellWatchers();
}

void BitmapData::watch(const Watcher& watcher) const
{
    std::erase_if(watchers_, [](const auto& weak) { return weak.expired(); });
    // Two pointers of which neither orders before the other share one owner, so a watcher is
    // entered once however often it is passed. This works on weak pointers without locking them.
    bool known = std::any_of(watchers_.begin(), watchers_.end(),
        [&](const auto& weak) { return !weak.owner_before(watcher) && !watcher.owner_before(weak); });
    if (watcher && !known) {
        watchers_.push_back(watcher);
    }
}

void BitmapData::unwatch(const Watcher& watcher) const
{
    std::erase_if(watchers_, [&](const auto& weak) {
        return weak.expired() || (!weak.owner_before(watcher) && !watcher.owner_before(weak));
    });
}

void BitmapData::tellWatchers() const
{
    // Pixel operations come one pixel at a time too: no allocation here.
    bool lapsed = false;
    // The index and the size read afresh each turn allow a callback to add a watcher, which may
    // reallocate the list. The locked pointer keeps the callback alive while it runs.
    for (std::size_t i = 0; i < watchers_.size(); ++i) {
        if (Watcher watcher = watchers_[i].lock()) {
            (*watcher)();
        } else {
            lapsed = true;
        }
    }
    // Expired entries are removed only after the loop, so that its indices do not shift under it.
    if (lapsed) {
        std::erase_if(watchers_, [](const auto& weak) { return weak.expired(); });
    }
}

void BitmapData::pixelsChanged() { touch(); }

render::RasterCache& BitmapData::scaledCopy() const
{
    if (!scaled_) {
        scaled_ = std::make_unique<render::RasterCache>();
    }
    return *scaled_;
}

void BitmapData::dispose()
{
    // What depends on the pixels goes first: the surface must be released before the vector gives
    // up its memory. With a size of 0 by 0 later pixel reads and writes fall outside and do
    // nothing.
    scaled_.reset();
    if (surface_ != nullptr) {
        cairo_surface_destroy(surface_);
        surface_ = nullptr;
    }
    pixels_.clear();
    pixels_.shrink_to_fit();
    width_ = height_ = 0;
    disposed_ = true;
    ++version_;
    tellWatchers();
}

_cairo_surface* BitmapData::surface() const
{
    // Made on first use and kept. Rows follow each other without gaps, hence a stride of width
    // times 4 bytes. An empty picture has no surface, so callers must expect null.
    if (surface_ == nullptr && !pixels_.empty()) {
        surface_ = cairo_image_surface_create_for_data(
            reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(pixels_.data())),
            transparent_ ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24, width_, height_, width_ * 4);
    }
    return surface_;
}

// Writes through the view bypass touch(), so the writer has to call pixelsChanged() afterwards.
// The last value is the row step in pixels, not bytes.
render::PixelView BitmapData::view() { return {pixels_.data(), width_, height_, width_}; }

std::uint32_t BitmapData::getPixel32(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return 0;
    }
    std::uint32_t p = pixels_[static_cast<std::size_t>(y) * width_ + x];
    // Decoded pixels are stored as they came, so for an opaque picture the alpha is forced on
    // reading too. For a transparent one premultiplying may have cost precision, and at alpha 0
    // the colour is gone.
    return transparent_ ? render::pixels::unpremultiply(p) : (p | kOpaque);
}

std::uint32_t BitmapData::getPixel(int x, int y) const { return getPixel32(x, y) & 0xFFFFFF; }

// Each call tells all watchers; setPixels and fillRect tell them once for a whole area.
void BitmapData::setPixel32(int x, int y, std::uint32_t argb)
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return;
    }
    pixels_[static_cast<std::size_t>(y) * width_ + x] = premultiply(argb);
    touch();
}

void BitmapData::setPixel(int x, int y, std::uint32_t rgb)
{
    // Keeps the alpha that is there, so a colour written to a fully transparent pixel stays
    // invisible. Outside the picture the read gives 0 and the write is ignored.
    std::uint32_t alpha = getPixel32(x, y) & kOpaque;
    setPixel32(x, y, alpha | (rgb & 0xFFFFFF));
}

std::vector<std::uint32_t> BitmapData::getPixels(const geom::Rectangle& rect) const
{
    Span s = clipSpan(rect, {0, 0}, width_, height_, width_, height_);
    std::vector<std::uint32_t> out;
    out.reserve(static_cast<std::size_t>(s.w) * s.h);
    for (int y = 0; y < s.h; ++y) {
        for (int x = 0; x < s.w; ++x) {
            out.push_back(getPixel32(s.sx + x, s.sy + y));
        }
    }
    return out;
}

void BitmapData::setPixels(const geom::Rectangle& rect, const std::vector<std::uint32_t>& argb)
{
    int x0 = toInt(rect.x);
    int y0 = toInt(rect.y);
    int w = toInt(rect.width);
    int h = toInt(rect.height);
    std::size_t i = 0;
    for (int y = 0; y < h; ++y) {
        // The values are laid out for the whole rectangle, so i moves on for pixels outside the
        // picture too. With x -1 and width 3, the first value of a row is skipped and the next two
        // land in columns 0 and 1. A list that is too short leaves the rest unchanged.
        for (int x = 0; x < w && i < argb.size(); ++x, ++i) {
            int px = x0 + x;
            int py = y0 + y;
            if (px >= 0 && py >= 0 && px < width_ && py < height_) {
                pixels_[static_cast<std::size_t>(py) * width_ + px] = premultiply(argb[i]);
            }
        }
    }
    touch();
}

void BitmapData::fillRect(const geom::Rectangle& rect, std::uint32_t argb)
{
    // Giving the rectangle's own corner as the destination keeps both sides equal, so this only
    // cuts to the picture: x -2 with width 5 fills columns 0 to 2.
    Span s = clipSpan(rect, {rect.x, rect.y}, width_, height_, width_, height_);
    std::uint32_t value = premultiply(argb);
    for (int y = 0; y < s.h; ++y) {
        std::fill_n(pixels_.begin() + static_cast<std::ptrdiff_t>(s.dy + y) * width_ + s.dx, s.w, value);
    }
    touch();
}

void BitmapData::copyPixels(
    const BitmapData& source, const geom::Rectangle& sourceRect, const geom::Point& destPoint, bool mergeAlpha)
{
    Span s = clipSpan(sourceRect, destPoint, source.width_, source.height_, width_, height_);
    std::vector<std::uint32_t> copy; // the source may be this picture
    copy.reserve(static_cast<std::size_t>(s.w) * s.h);
    for (int y = 0; y < s.h; ++y) {
        const std::uint32_t* row = source.pixels_.data() + static_cast<std::ptrdiff_t>(s.sy + y) * source.width_ + s.sx;
        copy.insert(copy.end(), row, row + s.w);
    }
    for (int y = 0; y < s.h; ++y) {
        std::uint32_t* out = pixels_.data() + static_cast<std::ptrdiff_t>(s.dy + y) * width_ + s.dx;
        const std::uint32_t* in = copy.data() + static_cast<std::ptrdiff_t>(y) * s.w;
        // An opaque source would cover everything anyway, so it takes the plain copy. Each row is
        // passed as a picture one pixel high.
        if (mergeAlpha && source.transparent_) {
            render::pixels::over({out, s.w, 1, s.w}, {const_cast<std::uint32_t*>(in), s.w, 1, s.w});
        } else {
            for (int x = 0; x < s.w; ++x) {
                // Replaces the pixel, alpha included; both sides are premultiplied, so nothing is
                // converted. On an opaque target half-transparent red, 0x80800000, becomes
                // 0xFF800000, as if laid over black.
                out[x] = transparent_ ? in[x] : (in[x] | kOpaque);
            }
        }
    }
    touch();
}

void BitmapData::copyChannel(const BitmapData& source, const geom::Rectangle& sourceRect, const geom::Point& destPoint,
    Channel sourceChannel, Channel destChannel)
{
    // The channel values are single bits (1, 2, 4, 8), not shifts, so they are mapped to bit
    // positions here.
    auto shiftOf = [](Channel c) {
        switch (c) {
        case Channel::Blue:
            return 0;
        case Channel::Green:
            return 8;
        case Channel::Red:
            return 16;
        case Channel::Alpha:
            return 24;
        }
        return 0;
    };
    int from = shiftOf(sourceChannel);
    int to = shiftOf(destChannel);
    Span s = clipSpan(sourceRect, destPoint, source.width_, source.height_, width_, height_);
    // All values are read before the first write, since the source may be this picture with
    // overlapping areas.
    std::vector<std::uint32_t> values;
    for (int y = 0; y < s.h; ++y) {
        for (int x = 0; x < s.w; ++x) {
            values.push_back((source.getPixel32(s.sx + x, s.sy + y) >> from) & kByte);
        }
    }
    std::size_t i = 0;
    for (int y = 0; y < s.h; ++y) {
        for (int x = 0; x < s.w; ++x, ++i) {
            std::uint32_t p = getPixel32(s.dx + x, s.dy + y);
            // Works on the plain colour, because a new alpha changes the stored colour bytes too.
            // Putting 0x80 into red turns 0xFF102030 into 0xFF802030.
            p = (p & ~(kByte << to)) | (values[i] << to);
            pixels_[static_cast<std::size_t>(s.dy + y) * width_ + s.dx + x] = premultiply(p);
        }
    }
    touch();
}

void BitmapData::scroll(int dx, int dy)
{
    // Reading from a snapshot makes the loop direction irrelevant. With dx 2, column 5 takes old
    // column 3, while columns 0 and 1 have no source and are skipped.
    std::vector<std::uint32_t> old = pixels_;
    for (int y = 0; y < height_; ++y) {
        int sy = y - dy;
        if (sy < 0 || sy >= height_) {
            continue;
        }
        for (int x = 0; x < width_; ++x) {
            int sx = x - dx;
            if (sx >= 0 && sx < width_) {
                pixels_[static_cast<std::size_t>(y) * width_ + x] = old[static_cast<std::size_t>(sy) * width_ + sx];
            }
        }
    }
    touch();
}

namespace {
// Sets the clip before calling paint, so the clip is in target pixels whatever matrix paint sets.
// A target without pixels has no surface: paint is not called and no change is reported.
template <class Paint>
void drawOnto(BitmapData& target, BlendMode blendMode, const std::optional<geom::Rectangle>& clipRect, Paint&& paint)
{
    cairo_surface_t* surface = target.surface();
    if (surface == nullptr) {
        return;
    }
    cairo_t* cr = cairo_create(surface);
    if (clipRect) {
        cairo_rectangle(cr, clipRect->x, clipRect->y, clipRect->width, clipRect->height);
        cairo_clip(cr);
    }
    // For the other modes paint draws into a group with ordinary blending, and the result is
    // combined with the target once. Otherwise overlapping parts of the drawn object would blend
    // with each other in that mode. Popping the group also restores the matrix that paint changed.
    bool grouped = blendMode != BlendMode::Normal && blendMode != BlendMode::Layer;
    if (grouped) {
        cairo_push_group(cr);
    }
    paint(cr);
    if (grouped) {
        cairo_pop_group_to_source(cr);
        cairo_set_operator(cr, operatorOf(blendMode));
        cairo_paint(cr);
    }
    cairo_destroy(cr);
    // Pending drawing must reach the memory before the pixels are read directly.
    cairo_surface_flush(surface);
    // Cairo gives no meaning to the top byte of an RGB24 pixel, so it is set again for equals()
    // and for copies that read the stored words.
    if (!target.transparent()) {
        render::PixelView v = target.view();
        for (int y = 0; y < v.height; ++y) {
            for (int x = 0; x < v.width; ++x) {
                v.at(x, y) |= kOpaque;
            }
        }
    }
    target.pixelsChanged();
}
} // namespace

void BitmapData::draw(const DisplayObject& source, const geom::Matrix& matrix,
    const std::optional<geom::ColorTransform>& colorTransform, BlendMode blendMode,
    const std::optional<geom::Rectangle>& clipRect, bool /*smoothing*/)
{
    drawOnto(*this, blendMode, clipRect, [&](cairo_t* cr) {
        render::Renderer::drawObject(
            cr, source, matrix, colorTransform.value_or(geom::ColorTransform{}), width_, height_);
    });
}

void BitmapData::draw(const BitmapData& source, const geom::Matrix& matrix,
    const std::optional<geom::ColorTransform>& colorTransform, BlendMode blendMode,
    const std::optional<geom::Rectangle>& clipRect, bool smoothing)
{
    // An empty source has no surface to paint from.
    if (source.disposed_ || source.pixels_.empty()) {
        return;
    }
    // Holds the private copy until drawing is done, as `from` is a bare pointer into it. A copy is
    // needed for a tint, which must not change the source, and when a picture is drawn onto
    // itself, where cairo would read the surface it writes.
    core::Ref<BitmapData> tinted;
    const BitmapData* from = &source;
    if (colorTransform && !colorTransform->isIdentity()) {
        tinted = source.clone();
        tinted->colorTransform(tinted->rect(), *colorTransform);
        from = tinted.get();
    } else if (from == this) {
        tinted = source.clone();
        from = tinted.get();
    }
    drawOnto(*this, blendMode, clipRect, [&](cairo_t* cr) {
        cairo_matrix_t m;
        cairo_matrix_init(&m, matrix.a, matrix.b, matrix.c, matrix.d, matrix.tx, matrix.ty);
        cairo_set_matrix(cr, &m);
        // The source is fixed to the matrix in force at this call, so the matrix has to be set
        // before it.
        cairo_set_source_surface(cr, from->surface(), 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), smoothing ? CAIRO_FILTER_BILINEAR : CAIRO_FILTER_NEAREST);
        cairo_rectangle(cr, 0, 0, from->width_, from->height_);
        cairo_fill(cr);
    });
}

void BitmapData::applyFilter(const BitmapData& source, const geom::Rectangle& sourceRect, const geom::Point& destPoint,
    const BitmapFilter& filter)
{
    BitmapFilter::Margin m = filter.margin();
    // Margins are rounded up to whole pixels. With a margin of 2 on each side, a 10 by 10 area is
    // filtered in a 14 by 14 picture with the input at (2, 2).
    int padLeft = static_cast<int>(std::ceil(m.left));
    int padTop = static_cast<int>(std::ceil(m.top));
    int w = toInt(sourceRect.width) + padLeft + static_cast<int>(std::ceil(m.right));
    int h = toInt(sourceRect.height) + padTop + static_cast<int>(std::ceil(m.bottom));
    if (w <= 0 || h <= 0) {
        return;
    }
    BitmapData work(w, h, true, 0);
    work.copyPixels(source, sourceRect, {static_cast<double>(padLeft), static_cast<double>(padTop)});
    filter.apply(work.view(), 1);
    // Moves back by the padding so that the input's corner falls on destPoint. The result replaces
    // what is here, transparent margin included.
    copyPixels(work, work.rect(), {destPoint.x - padLeft, destPoint.y - padTop});
}

void BitmapData::colorTransform(const geom::Rectangle& rect, const geom::ColorTransform& transform)
{
    Span s = clipSpan(rect, {rect.x, rect.y}, width_, height_, width_, height_);
    if (s.w <= 0 || s.h <= 0) {
        return;
    }
    // The view starts inside the picture but steps by the full row width, so the transform changes
    // only the rectangle.
    render::PixelView part{pixels_.data() + static_cast<std::ptrdiff_t>(s.dy) * width_ + s.dx, s.w, s.h, width_};
    render::pixels::applyColorTransform(part, transform);
    if (!transparent_) {
        for (auto& p : pixels_) {
            p |= kOpaque;
        }
    }
    touch();
}

bool BitmapData::equals(const BitmapData& other) const
{
    // Compares the stored words and not the transparent flag. Two 0 by 0 pictures are equal,
    // disposed or not.
    return width_ == other.width_ && height_ == other.height_ && pixels_ == other.pixels_;
}

geom::Rectangle BitmapData::getColorBoundsRect(std::uint32_t mask, std::uint32_t color, bool findColor) const
{
    // The colour is masked as well, so its bits outside the mask do not count. Mask 0xFF000000
    // with colour 0 and findColor false gives the bounds of everything not fully transparent.
    return render::pixels::boundsWhere(
        width_, height_, [&](int x, int y) { return ((getPixel32(x, y) & mask) == (color & mask)) == findColor; });
}

bool BitmapData::hitTest(
    const geom::Point& firstPoint, std::uint32_t alphaThreshold, const geom::Point& secondPoint) const
{
    int x = toInt(secondPoint.x - firstPoint.x);
    int y = toInt(secondPoint.y - firstPoint.y);
    // The range checks matter for a threshold of 0, which the 0 read outside the picture would
    // otherwise meet.
    return (getPixel32(x, y) >> 24) >= alphaThreshold && x >= 0 && y >= 0 && x < width_ && y < height_;
}

bool BitmapData::hitTest(
    const geom::Point& firstPoint, std::uint32_t alphaThreshold, const geom::Rectangle& secondRect) const
{
    // Moves the rectangle into the picture's coordinates and cuts it to the picture. The end is
    // exclusive after rounding down: 1.5 to 3.2 tests columns 1 and 2.
    geom::Rectangle local = secondRect.offset(-firstPoint.x, -firstPoint.y).intersection(rect());
    for (int y = toInt(local.y); y < toInt(local.bottom()); ++y) {
        for (int x = toInt(local.x); x < toInt(local.right()); ++x) {
            if ((getPixel32(x, y) >> 24) >= alphaThreshold) {
                return true;
            }
        }
    }
    return false;
}

core::Ref<BitmapData> BitmapData::clone() const
{
    // Hands over the stored words, so nothing is premultiplied twice. The copy starts at version 0
    // with no surface and no watchers, and the copy of a disposed picture is empty but not marked
    // disposed.
    auto copy = core::make<BitmapData>(width_, height_, pixels_, transparent_);
    return copy;
}

} // namespace runtime::display
