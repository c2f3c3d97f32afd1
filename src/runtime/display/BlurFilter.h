#pragma once
// Blurs a display object's picture: box blurs of blurX by blurY, `quality` passes (three look gaussian).

#include "runtime/display/BitmapFilter.h"

namespace runtime::display {

class BlurFilter : public BitmapFilter {
public:
    explicit BlurFilter(double blurX = kDefaultBlur, double blurY = kDefaultBlur, int quality = 1);

    double blurX = kDefaultBlur;
    double blurY = kDefaultBlur;
    int quality = 1;

    Margin margin() const override;
    void apply(const render::PixelView& picture, double scale) const override;
    core::Ref<BitmapFilter> clone() const override;

    static constexpr double kDefaultBlur = 4;
    // How far `quality` passes of a blur of the given size reach beyond the picture.
    static double reach(double blur, int quality);
    // Blurs a picture as a blur filter of these settings would.
    static void blurPicture(const render::PixelView& picture, double blurX, double blurY, int quality, double scale);
};

} // namespace runtime::display
