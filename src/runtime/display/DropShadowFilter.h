#pragma once
// A shadow under a display object's picture: its alpha moved by a distance at an angle, blurred,
// strengthened and tinted.

#include "runtime/display/BitmapFilter.h"

#include <cstdint>

namespace runtime::display {

class DropShadowFilter : public BitmapFilter {
public:
    // angle in degrees, clockwise from the x axis.
    explicit DropShadowFilter(double distance = kDefaultDistance, double angle = kDefaultAngle, std::uint32_t color = 0,
        double alpha = 1, double blurX = kDefaultBlur, double blurY = kDefaultBlur, double strength = 1,
        int quality = 1, bool knockout = false, bool hideObject = false);

    double distance;
    double angle;
    std::uint32_t color;
    double alpha;
    double blurX;
    double blurY;
    double strength;
    int quality;
    bool knockout;
    bool hideObject;

    Margin margin() const override;
    void apply(const render::PixelView& picture, double scale) const override;
    core::Ref<BitmapFilter> clone() const override;

    static constexpr double kDefaultDistance = 4;
    static constexpr double kDefaultAngle = 45;
    static constexpr double kDefaultBlur = 4;
};

} // namespace runtime::display
