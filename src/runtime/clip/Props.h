#pragma once
// The settings of a child or of one of its keys, as read: what each names, and the easing into it.

#include "runtime/display/BlendMode.h"
#include "runtime/geom/Rectangle.h"

#include <array>
#include <bitset>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace runtime::clip {

enum class Easing { Linear, In, Out, InOut, Back, Elastic, Bounce, Step };
enum class PlayMode { Loop, Once, Stop };

// A frame by number or by label.
struct FrameRef {
    int number = 0;
    std::string label;
};

struct FilterDef {
    enum class Kind { Glow, Shadow, Blur, ColorMatrix };
    Kind kind = Kind::Blur;
    std::uint32_t color = 0;
    // glow: alpha, blur, strength; shadow: distance, angle, alpha, blur; blur: x, y; matrix: 20 numbers.
    std::vector<double> numbers;
};

struct Props {
    // The settings that ease between keys.
    enum Number {
        X,
        Y,
        ScaleX,
        ScaleY,
        Rotation,
        Alpha,
        PivotX,
        PivotY,
        // The colour change: multipliers, then offsets.
        RedMultiplier,
        GreenMultiplier,
        BlueMultiplier,
        AlphaMultiplier,
        RedOffset,
        GreenOffset,
        BlueOffset,
        AlphaOffset,
        NumberCount
    };
    static constexpr std::array<double, NumberCount> kDefaults{0, 0, 1, 1, 0, 1, 0, 0, 1, 1, 1, 1, 0, 0, 0, 0};

    std::array<double, NumberCount> numbers = kDefaults;
    std::bitset<NumberCount> named;

    std::optional<bool> mirror;
    std::optional<bool> visible;
    std::optional<display::BlendMode> blend;
    std::optional<std::vector<FilterDef>> filters;
    std::optional<std::string> mask;
    std::optional<geom::Rectangle> grid;
    std::optional<FrameRef> frame;
    std::optional<std::string> symbol; // do=
    std::optional<PlayMode> play;
    std::optional<Easing> ease;
    // A rig part's art frame, from 1 (a pose's `eyes=2`).
    std::optional<int> artFrame;

    void set(Number which, double value)
    {
        numbers[which] = value;
        named.set(which);
    }
    bool has(Number which) const { return named.test(which); }
};

// Frames a child lives on; `to` 0 runs to the clip's end.
struct Span {
    int from = 1;
    int to = 0;
    bool everyFrame = true;

    bool contains(int frame, int total) const { return frame >= from && frame <= (to == 0 ? total : to); }
};

struct Key {
    int frame = 1;
    int line = 0;
    Props props;
};

} // namespace runtime::clip
