/*
 * Edits an object's filter list by reading it, changing a copy and setting it back. Borders and
 * greying add to the list, while blurring and clearing replace it whole. Greying and its removal
 * recognise the grey filter by its matrix values, so no record of greyed objects is kept.
 */
#include "tkit/utils/Filter.h"

#include "runtime/display/BlurFilter.h"
#include "runtime/display/GlowFilter.h"

#include <algorithm>

namespace tkit::utils {

using runtime::core::make;
using runtime::display::BitmapFilter;
using runtime::display::ColorMatrixFilter;
using runtime::display::DisplayObject;
using runtime::display::GlowFilter;

namespace {
constexpr double kBitBlur = 2;
constexpr double kBitStrength = 6;
constexpr double kLightStrength = 2;

runtime::core::Ref<GlowFilter> outerGlow(std::uint32_t color, double blur, double strength)
{
    return make<GlowFilter>(color, 1, blur, blur, strength, 1, false, false);
}
} // namespace

void Filter::append(DisplayObject& obj, const runtime::core::Ref<BitmapFilter>& filter)
{
    // A copy: pushing to it alone does not touch the object, so setFilters must follow.
    auto filters = obj.filters();
    filters.push_back(filter);
    obj.setFilters(std::move(filters));
}

void Filter::bitBorder(DisplayObject& obj, std::uint32_t color)
{
    append(obj, outerGlow(color, kBitBlur, kBitStrength));
}

void Filter::lightBorder(DisplayObject& obj, std::uint32_t color, int length)
{
    // The length is the glow's blur on both axes.
    append(obj, outerGlow(color, length, kLightStrength));
}

bool Filter::isGreyOut(const runtime::core::Ref<BitmapFilter>& filter)
{
    const auto matrix = std::dynamic_pointer_cast<ColorMatrixFilter>(filter);
    // Compares all the values, so other colour matrices are left alone; a null filter fails the
    // cast and counts as not grey.
    return matrix && matrix->matrix == kGreyMatrix;
}

void Filter::discoloration(DisplayObject& obj)
{
    const auto& filters = obj.filters();
    if (std::none_of(filters.begin(), filters.end(), isGreyOut)) {
        // The weights in a colour row add up to 1, so white stays white, while pure red 255
        // becomes a grey of about 79.
        append(obj, make<ColorMatrixFilter>(kGreyMatrix));
    }
}

void Filter::colorration(DisplayObject& obj)
{
    std::vector<runtime::core::Ref<BitmapFilter>> kept;
    for (const auto& filter : obj.filters()) {
        if (!isGreyOut(filter)) {
            kept.push_back(filter);
        }
    }
    obj.setFilters(std::move(kept));
}

void Filter::blur(DisplayObject& obj, double x, double y, int quality)
{
    // Zero on one axis still makes a blur along the other.
    if (x == 0 && y == 0) {
        clean(obj);
        return;
    }
    obj.setFilters({make<runtime::display::BlurFilter>(x, y, quality)});
}

void Filter::clean(DisplayObject& obj) { obj.setFilters({}); }

} // namespace tkit::utils
