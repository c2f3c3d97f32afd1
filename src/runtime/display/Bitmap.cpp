/*
 * Shows a shared picture and reports a content change whenever the picture or a display setting
 * changes. One callback per bitmap is registered with the picture currently shown and moves along
 * when the picture is replaced.
 */
#include "runtime/display/Bitmap.h"

#include "runtime/display/BitmapData.h"
#include "runtime/render/Painter.h"

namespace runtime::display {

Bitmap::Bitmap(Ref<BitmapData> data, PixelSnapping snapping, bool smoothing)
    : data_(std::move(data))
    , snapping_(snapping)
    , smoothing_(smoothing)
{
}

void Bitmap::constructed()
{
    DisplayObject::constructed();
    watchData();
}

void Bitmap::watchData()
{
    if (!watcher_) {
        // The callback captures this bitmap's address and is created once, then reused for later
        // pictures.
        watcher_ = std::make_shared<const std::function<void()>>([this] { contentChanged(); });
    }
    if (data_) {
        data_->watch(watcher_);
    }
}

void Bitmap::setBitmapData(Ref<BitmapData> data)
{
    if (data_ != data) {
        // A clip of bitmaps changes its picture every frame: the one watcher moves, nothing is made.
        if (data_ && watcher_) {
            // Must happen while data_ still names the old picture; otherwise changes there would
            // keep reaching this bitmap.
            data_->unwatch(watcher_);
        }
        data_ = std::move(data);
        watchData();
        contentChanged();
    }
}

void Bitmap::setPixelSnapping(PixelSnapping snapping)
{
    if (snapping_ != snapping) {
        snapping_ = snapping;
        contentChanged();
    }
}

void Bitmap::setSmoothing(bool smoothing)
{
    if (smoothing_ != smoothing) {
        smoothing_ = smoothing;
        contentChanged();
    }
}

// Matching is case-sensitive, so "Never" gives Auto.
Bitmap::PixelSnapping Bitmap::snappingFromString(std::string_view text)
{
    if (text == "never") {
        return PixelSnapping::Never;
    }
    if (text == "always") {
        return PixelSnapping::Always;
    }
    return PixelSnapping::Auto;
}

geom::Rectangle Bitmap::contentBounds(bool /*withStrokes*/) const
{
    if (!data_) {
        return {};
    }
    // The bounds start at the local origin: a 64 by 32 picture gives 0, 0, 64, 32.
    return {0, 0, static_cast<double>(data_->width()), static_cast<double>(data_->height())};
}

void Bitmap::paintContent(render::Painter& painter) const
{
    if (data_ && !data_->disposed()) {
        painter.drawBitmap(*data_, snapping_, smoothing_, this);
    }
}

} // namespace runtime::display
