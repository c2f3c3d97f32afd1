#pragma once
// A coloured glow around (or inside) a display object's picture: its alpha blurred, strengthened and
// tinted, drawn under the picture.

#include "runtime/display/BitmapFilter.h"

#include <cstdint>

namespace runtime::display {

class GlowFilter : public BitmapFilter {
public:
    explicit GlowFilter(std::uint32_t color = kDefaultColor, double alpha = 1, double blurX = kDefaultBlur,
        double blurY = kDefaultBlur, double strength = 2, int quality = 1, bool inner = false, bool knockout = false);

    std::uint32_t color;
    double alpha;
    double blurX;
    double blurY;
    double strength;
    int quality;
    bool inner;
    bool knockout;

    Margin margin() const override;
    void apply(const render::PixelView& picture, double scale) const override;
    core::Ref<BitmapFilter> clone() const override;

    static constexpr std::uint32_t kDefaultColor = 0xFF0000;
    static constexpr double kDefaultBlur = 6;
};

} // namespace runtime::display
