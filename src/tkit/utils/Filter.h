#pragma once
// Filters on display objects: glow borders, the grey-out colour matrix and its removal, blur and clearing.

#include "runtime/display/ColorMatrixFilter.h"
#include "runtime/display/DisplayObject.h"

#include <cstdint>

namespace tkit::utils {

class Filter {
public:
    // Red, green and blue outputs all take the same weighted grey; alpha is kept.
    static constexpr runtime::display::ColorMatrixFilter::Matrix kGreyMatrix = {
        0.3086, 0.6094, 0.082, 0, 0, 0.3086, 0.6094, 0.082, 0, 0, 0.3086, 0.6094, 0.082, 0, 0, 0, 0, 0, 1, 0};

    // Each appends an outer glow after the filters already there.
    static void bitBorder(runtime::display::DisplayObject& obj, std::uint32_t color);
    static void lightBorder(runtime::display::DisplayObject& obj, std::uint32_t color, int length = 4);
    // Appends the grey-out matrix, once: an object that is grey already stays as it is, so that a screen
    // may grey a control on every show without piling filters up.
    static void discoloration(runtime::display::DisplayObject& obj);
    // Removes every grey-out matrix, keeping the other filters in their order.
    static void colorration(runtime::display::DisplayObject& obj);
    // Replaces all filters by one blur; amounts of 0 and 0 leave no filter.
    static void blur(runtime::display::DisplayObject& obj, double x = 5, double y = 5, int quality = 1);
    static void clean(runtime::display::DisplayObject& obj);

private:
    static bool isGreyOut(const runtime::core::Ref<runtime::display::BitmapFilter>& filter);
    static void append(
        runtime::display::DisplayObject& obj, const runtime::core::Ref<runtime::display::BitmapFilter>& filter);
};

} // namespace tkit::utils
