/*
 * Draws vector art through cached bitmaps made at stepped scales. paint() reads the scale from the
 * cairo matrix, gets a bitmap from pictureFor(), recolours it if asked and resamples it; art too
 * large to cache is drawn directly. prepare() and larger zooms enter a drawing in drawing_, a
 * worker rasterizes it, and arrived() moves the result into pictures_ on the game thread. The
 * caches belong to that thread and have no lock; a worker reads the bounds and the parsed handle,
 * the handle under its mutex.
 */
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
#include <deque>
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
// Tells the drawings of pictures apart; game thread only.
std::uint64_t nextTicket = 0;
bool preparingAhead = true;
} // namespace

// The prepared pictures of all art waiting for one of the few workers they may use, first come first
// served; game thread only.
class SvgArt::Preparations {
public:
    static Preparations& instance()
    {
        static Preparations preparations;
        return preparations;
    }

    // The ticket must already stand in the art's drawing_, because the worker may be started
    // before this returns. The queue holds the art weakly, so waiting does not keep it alive.
    void add(const SvgArt& art, std::uint64_t ticket)
    {
        waiting_.push_back({art.self<SvgArt>(), ticket});
        startWaiting();
    }
    // A prepared picture's worker is free again.
    void finished()
    {
        --running_;
        startWaiting();
    }

private:
    struct Waiting {
        core::WeakRef<const SvgArt> art;
        std::uint64_t ticket;
    };

    // Takes entries in order until kPreparedAtOnce drawings run or none wait. An entry whose art
    // is gone, or whose drawing a frame has taken, is dropped without using up a place.
    void startWaiting()
    {
        while (running_ < kPreparedAtOnce && !waiting_.empty()) {
            Waiting next = std::move(waiting_.front());
            waiting_.pop_front();
            auto art = next.art.lock();
            if (!art) {
                continue;
            }
            // A frame may have needed the picture meanwhile and drawn it itself.
            auto drawing = std::find_if(
                art->drawing_.begin(), art->drawing_.end(), [&](const Drawing& d) { return d.ticket == next.ticket; });
            if (drawing != art->drawing_.end() && !drawing->result.valid()) {
                // Given back by finished() when the job ends. The two must stay paired, or the
                // queue would stall once the count reached the limit.
                ++running_;
                art->startDrawing(*drawing, true);
            }
        }
    }

    std::deque<Waiting> waiting_;
    std::size_t running_ = 0;
};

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
    // This fails when width and height cannot be turned into pixels, as with percentages. The view
    // box then gives the size: viewBox 0 0 200 50 makes art of 200 by 50.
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
    // The origin is zero even when the view box starts elsewhere, since render() fits the document
    // into a viewport at (0, 0).
    bounds_ = {0, 0, width, height};
}

SvgArt::~SvgArt() = default;

core::Ref<SvgArt> SvgArt::parse(std::string_view svg)
{
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
    if (handle == nullptr) {
        // The message is copied before the error that owns it is freed.
        std::string message = error != nullptr ? error->message : "unknown error";
        if (error != nullptr) {
            g_error_free(error);
        }
        throw std::invalid_argument("not SVG art: " + message);
    }
    // Must come before the art is made: the constructor asks for the size in pixels, and a width
    // of 1in comes to 96 only at this setting.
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
    // The game thread and a worker may both get here for the same art; the second waits for the
    // first to finish.
    std::lock_guard lock(handle_->drawing);
    RsvgRectangle viewport{0, 0, bounds_.width, bounds_.height};
    rsvg_handle_render_document(handle_->handle, cr, &viewport, nullptr);
}

// Rounds up to a power of kScaleStep, so a kept picture is shrunk rather than enlarged: 3 gives
// about 4, 1.2 about 1.414, and 1 stays 1. The tolerance also makes a step map to itself, which
// hasPicture() relies on when arrived() passes it one. Scales can be compared with == because
// equal exponents go through the same pow. The scale must be above zero and finite.
double SvgArt::stepFor(double scale)
{
    return std::pow(kScaleStep, std::ceil(std::log(scale) / std::log(kScaleStep) - kStepTolerance));
}

std::vector<SvgArt::Drawing>::iterator SvgArt::drawingAt(double step) const
{
    return std::find_if(drawing_.begin(), drawing_.end(), [&](const Drawing& d) { return d.scale == step; });
}

const SvgArt::Picture* SvgArt::pictureFor(double scale) const
{
    double step = stepFor(scale);
    auto found = std::find_if(pictures_.begin(), pictures_.end(), [&](const Picture& p) { return p.scale == step; });
    if (found != pictures_.end()) {
        // Moves the hit to the front and keeps the order of the others, so keep() drops the least
        // recently used one.
        std::rotate(pictures_.begin(), found, found + 1);
        return &pictures_.front();
    }
    // The area grows with the square of the step: art of 100 by 100 has 160000 pixels at step 4
    // and is drawn at once, but 640000 at step 8, which goes to a worker if another picture can
    // stand in.
    double pixels = bounds_.width * bounds_.height * step * step;
    if (pixels > kMaxPicturePixels) {
        return nullptr;
    }
    auto drawing = drawingAt(step);
    if (pixels <= kDrawAheadPixels || pictures_.empty()) {
        // take() waits if a worker has begun this picture, so the same step is not drawn twice.
        keep(drawing != drawing_.end() ? take(drawing) : drawPicture(step));
        return &pictures_.front();
    }
    // A zoom sets off a new drawing only when none is under way or waiting, prepared ones
    // included; otherwise a quick zoom would start one for each step it passes.
    if (drawing_.empty()) {
        Drawing& ahead = drawing_.emplace_back(Drawing{step, ++nextTicket, {}});
        startDrawing(ahead, false);
    }
    // Meanwhile the picture nearest in scale stands in.
    auto nearest = std::min_element(pictures_.begin(), pictures_.end(), [&](const Picture& a, const Picture& b) {
        // Distance is measured in logarithms, so half and double the step are equally far from it.
        return std::abs(std::log(a.scale / step)) < std::abs(std::log(b.scale / step));
    });
    return &*nearest;
}

void SvgArt::startDrawing(Drawing& drawing, bool prepared) const
{
    auto promise = std::make_shared<std::promise<Picture>>();
    drawing.result = promise->get_future().share();
    // The reference held by the job keeps the art alive until the result is delivered. Step and
    // ticket are copied because the Drawing may be moved or erased while the worker runs.
    core::Ref<const SvgArt> art = self<SvgArt>();
    double step = drawing.scale;
    std::uint64_t ticket = drawing.ticket;
    core::MainQueue::instance().beginJob();
    core::Workers::run([art, step, ticket, promise, prepared] {
        try {
            promise->set_value(art->drawPicture(step));
        } catch (...) {
            // A failure travels in the future and is thrown again on the game thread by the get()
            // in take().
            promise->set_exception(std::current_exception());
        }
        core::MainQueue::instance().endJob([art, ticket, prepared] {
            // The place is freed first, so it is given back even if arrived() throws the worker's
            // failure.
            if (prepared) {
                Preparations::instance().finished();
            }
            art->arrived(ticket);
        });
    });
}

void SvgArt::arrived(std::uint64_t ticket) const
{
    auto drawing = std::find_if(drawing_.begin(), drawing_.end(), [&](const Drawing& d) { return d.ticket == ticket; });
    if (drawing == drawing_.end()) {
        return; // a frame took it already
    }
    Picture picture = take(drawing);
    // The same step may have been kept in the meantime; a second copy would push a useful picture
    // out.
    if (!hasPicture(picture.scale)) {
        keep(std::move(picture));
    }
}

SvgArt::Picture SvgArt::take(std::vector<Drawing>::iterator drawing) const
{
    // Removed from the list before the wait, so a drawing that failed does not stay there and
    // block later ones. A prepared one still in the queue has no valid result and is drawn here;
    // its queue entry then finds no ticket and is dropped.
    Drawing taken = std::move(*drawing);
    drawing_.erase(drawing);
    return taken.result.valid() ? taken.result.get() : drawPicture(taken.scale);
}

// Turning this off stops new requests in prepare(); pictures already queued or being drawn go on.
void SvgArt::setPreparing(bool preparing) { preparingAhead = preparing; }

bool SvgArt::preparing() { return preparingAhead; }

void SvgArt::prepare(double scale) const
{
    // Written as !(scale > 0) so that NaN is turned away as well.
    if (!preparingAhead || !(scale > 0) || !std::isfinite(scale)) {
        return;
    }
    double step = stepFor(scale);
    if (bounds_.width * bounds_.height * step * step > kMaxPicturePixels || hasPicture(step) ||
        drawingAt(step) != drawing_.end()) {
        return;
    }
    std::uint64_t ticket = ++nextTicket;
    // Entered before it is queued, since add() may look the ticket up at once.
    drawing_.push_back({step, ticket, {}});
    Preparations::instance().add(*this, ticket);
}

bool SvgArt::hasPicture(double scale) const
{
    double step = stepFor(scale);
    return std::any_of(pictures_.begin(), pictures_.end(), [&](const Picture& p) { return p.scale == step; });
}

void SvgArt::keep(Picture picture) const
{
    pictures_.insert(pictures_.begin(), std::move(picture));
    if (pictures_.size() > kPicturesKept) {
        pictures_.pop_back();
    }
}

bool SvgArt::paint(_cairo* cr, double alpha) const { return paint(cr, alpha, {}); }

bool SvgArt::paint(_cairo* cr, double alpha, const geom::ColorTransform& color) const
{
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    // The longer of the two transformed unit axes, so turning does not change the scale and an
    // uneven stretch of 3 by 1 asks for a picture at 3.
    double scale = std::max(std::hypot(m.xx, m.yx), std::hypot(m.xy, m.yy));
    if (!(scale > 0) || !std::isfinite(scale) || !(alpha > 0)) {
        return true; // squashed flat, or invisible: nothing to draw
    }
    geom::ColorTransform colour = color;
    // Alpha is left to the alpha argument. With it neutral here, a part that fades while tinted
    // finds the same tinted picture on every frame.
    colour.alphaMultiplier = 1;
    colour.alphaOffset = 0;
    const Picture* picture = pictureFor(scale);
    if (picture == nullptr) {
        paintDirectly(cr, alpha, colour);
        return true;
    }
    const BitmapData& bitmap = colour.isIdentity() ? *picture->bitmap : tinted(*picture, colour);
    cairo_save(cr);
    // From here one unit is one picture pixel, so the cut's offset can be given in pixels: at
    // scale 2, an x of 10 lies 5 art units in.
    cairo_scale(cr, 1 / picture->scale, 1 / picture->scale);
    cairo_set_source_surface(cr, bitmap.surface(), picture->x, picture->y);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
    return picture->scale == stepFor(scale);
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
    // The art is drawn whole into a group and then faded once; fading each shape by itself would
    // let overlapping shapes show through each other.
    cairo_push_group(cr);
    render(cr);
    cairo_pattern_t* group = cairo_pop_group(cr);
    cairo_surface_t* surface = nullptr;
    if (!color.isIdentity() && cairo_pattern_get_surface(group, &surface) == CAIRO_STATUS_SUCCESS) {
        // Cairo must finish its pending drawing before the pixels are changed directly, and be
        // told of the change afterwards. The stride is in bytes, hence the division by 4 for
        // pixels.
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
    // A match needs the very same plain bitmap, not an equal one. The entry holds a reference to
    // it, so its address cannot pass to another bitmap while the entry lives.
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
    // Rounded up so that a partly covered last pixel is kept: a width of 100.5 at scale 1 takes
    // 101 pixels. Tiny art still gets one pixel.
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

SvgArt::Picture SvgArt::drawPicture(double scale) const
{
    core::Ref<BitmapData> whole = rasterize(scale);
    const std::vector<std::uint32_t>& pixels = whole->pixels();
    int width = whole->width();
    int height = whole->height();
    // The box starts inside out, so the first covered row sets all four edges, and right stays at
    // -1 if no row is covered.
    int left = width;
    int right = -1;
    int top = height;
    int bottom = -1;
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* row = pixels.data() + static_cast<std::ptrdiff_t>(y) * width;
        int first = 0;
        while (first < width && row[first] == 0) {
            ++first;
        }
        if (first == width) {
            continue;
        }
        int last = width - 1;
        // Needs no bounds check: the scan from the left found a covered pixel, and this one stops
        // there at the latest.
        while (row[last] == 0) {
            --last;
        }
        left = std::min(left, first);
        right = std::max(right, last);
        top = std::min(top, y);
        bottom = y;
    }
    if (right < 0) {
        return {scale, core::make<BitmapData>(1, 1, true, 0), 0, 0}; // the art covers nothing at all
    }
    if (left == 0 && top == 0 && right == width - 1 && bottom == height - 1) {
        return {scale, std::move(whole), 0, 0};
    }
    // Every pixel cut off is transparent black, as outside the picture: drawn either way, the art
    // comes out the same to the last bit.
    int cutWidth = right - left + 1;
    // Both edges are inclusive, so rows 2 to 5 make a height of 4.
    int cutHeight = bottom - top + 1;
    std::vector<std::uint32_t> cut(static_cast<std::size_t>(cutWidth) * static_cast<std::size_t>(cutHeight));
    for (int y = 0; y < cutHeight; ++y) {
        const std::uint32_t* from = pixels.data() + static_cast<std::ptrdiff_t>(top + y) * width + left;
        std::copy(from, from + cutWidth, cut.begin() + static_cast<std::ptrdiff_t>(y) * cutWidth);
    }
    return {scale, core::make<BitmapData>(cutWidth, cutHeight, std::move(cut), true), left, top};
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
            // Art with a longest side of 1024 gets scale 0.5, and art of 512 or less scale 1. The
            // bitmap is not cut down, so its offset stays (0, 0).
            coverage_ = {side > kCoverageSide ? kCoverageSide / side : 1.0, nullptr};
            coverage_.bitmap = rasterize(coverage_.scale);
        }
        picture = &coverage_;
    }
    // The offset of the cut comes off after scaling: x 30 at scale 2 is pixel 60 of the whole
    // picture, and pixel 10 of one cut at 50.
    auto px = static_cast<int>(std::floor(x * picture->scale)) - picture->x;
    auto py = static_cast<int>(std::floor(y * picture->scale)) - picture->y;
    return (picture->bitmap->getPixel32(px, py) >> 24) != 0;
}

} // namespace runtime::display
