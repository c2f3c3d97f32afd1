#pragma once
// A display object that shows bitmap data, shared and never copied: several bitmaps may show one
// picture, and a disposed picture shows nothing.

#include "runtime/display/DisplayObject.h"
#include "runtime/display/PixelSnapping.h"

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
    geom::Rectangle contentBounds(bool withStrokes) const override;
    void paintContent(render::Painter& painter) const override;

private:
    Ref<BitmapData> data_;
    PixelSnapping snapping_;
    bool smoothing_;
};

} // namespace runtime::display
