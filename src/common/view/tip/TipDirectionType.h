#pragma once
// The placement codes of a tip: on which side of its anchor it shows.

namespace common::view::tip {

class TipDirectionType {
public:
    static constexpr int UP = 1;
    static constexpr int DOWN = 2;
    static constexpr int LEFT = 3;
    static constexpr int RIGHT = 4;
    static constexpr int LEFT_UP_HALF = 5;
    static constexpr int LEFT_UP = 6;
    // Shares its code with LEFT_UP: there is no placement below and to the left.
    static constexpr int LEFT_DOWN = 6;
    static constexpr int RIGHT_UP = 7;
    static constexpr int RIGHT_DOWN = 8;
};

} // namespace common::view::tip
