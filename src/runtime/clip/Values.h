#pragma once
// The value forms of the clip format (numbers, lists, colours, easings, filter lists), each read
// strictly: anything malformed gives nothing.

#include "runtime/clip/Props.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace runtime::clip {

class Values {
public:
    // A finite decimal number ("12", "-3.5", ".5").
    static std::optional<double> number(std::string_view text);
    // Numbers separated by commas.
    static std::optional<std::vector<double>> numbers(std::string_view text);
    // "#rrggbb" (opaque) or "#rrggbbaa", as 0xAARRGGBB.
    static std::optional<std::uint32_t> colour(std::string_view text);
    static std::optional<Easing> easing(std::string_view text);
    // "glow(#rrggbb,alpha,blur,strength) shadow(distance,angle,#rrggbb,alpha,blur) blur(x,y) matrix(20 numbers)".
    static std::optional<std::vector<FilterDef>> filters(std::string_view text);
};

} // namespace runtime::clip
