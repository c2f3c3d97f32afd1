#pragma once
// The colour part of the way from one 0xRRGGBB colour to another, channel by channel.

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace runtime::tween {

inline std::uint32_t mixColor(std::uint32_t from, std::uint32_t to, double progress)
{
    constexpr int kChannelBits = 8;
    constexpr std::uint32_t kChannelMask = 0xFF;
    std::uint32_t mixed = 0;
    for (int shift = 2 * kChannelBits; shift >= 0; shift -= kChannelBits) {
        double a = (from >> shift) & kChannelMask;
        double b = (to >> shift) & kChannelMask;
        double channel = std::clamp(std::round(a + (b - a) * progress), 0.0, double{kChannelMask});
        mixed |= static_cast<std::uint32_t>(channel) << shift;
    }
    return mixed;
}

} // namespace runtime::tween
