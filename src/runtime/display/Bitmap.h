#pragma once
// A display object that shows bitmap data, shared and never copied: several bitmaps may show one
// picture, and a disposed picture shows nothing.

#include "runtime/display/DisplayObject.h"
#include "runtime/display/PixelSnapping.h"

#include <functional>
#include <memory>

namespace runtime::display {

class BitmapData;

class Bitmap : public DisplayObject {
public:
    using PixelSnapping = display::PixelSnapping;

    explicit Bitmap(
        Ref<BitmapData> data = nullptr, PixelSnapping snapping = PixelSnapping::Auto, bool smoothing = false);

    const Ref<BitmapData>& bitmapData() const { return data_; }
    void setBitmapData(Ref<BitmapData> data);
    PixelSnapping pixelSnapping() const { return snapping_; }
    void setPixelSnapping(PixelSnapping snapping);
    // Smoothing resamples the picture bilinearly when it is scaled or turned; without it the nearest
    // pixel serves.
    bool smoothing() const { return smoothing_; }
    void setSmoothing(bool smoothing);

    // Reads "never", "always" and "auto"; anything else is Auto.
    static PixelSnapping snappingFromString(std::string_view text);

protected:
    void constructed() override;
    geom::Rectangle contentBounds(bool withStrokes) const override;
    void paintContent(render::Painter& painter) const override;

private:
    // Hears the changes of the picture shown, and only of that one.
    void watchData();

    Ref<BitmapData> data_;
    std::shared_ptr<const std::function<void()>> watcher_;
    PixelSnapping snapping_;
    bool smoothing_;
};

} // namespace runtime::display
