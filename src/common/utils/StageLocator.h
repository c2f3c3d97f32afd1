#pragma once
// Placement of display objects against the sides or the centre of the stage, and the safe-area offsets
// that extend those sides to the real screen edges when the screen's shape differs from the stage's.

#include "runtime/display/DisplayObject.h"

#include <array>
#include <string>

namespace common::utils {

using runtime::display::DisplayObject;

class StageLocator {
public:
    // Indices into FIX.
    static constexpr int kTop = 0;
    static constexpr int kRight = 1;
    static constexpr int kBottom = 2;
    static constexpr int kLeft = 3;
    // Safe-area offsets: top, right, bottom, left; zero until autoFix.
    static inline std::array<double, 4> FIX{0, 0, 0, 0};
    static inline int oriWidth = 0;
    static inline int oriHeight = 0;

    static inline const std::string LEFT = "left";
    static inline const std::string RIGHT = "right";
    static inline const std::string CENTER = "center";
    static inline const std::string TOP = "top";
    static inline const std::string BOTTOM = "bottom";
    static inline const std::string UP = "up";
    static inline const std::string DOWN = "down";
    static inline const std::string NONE = "none";

    static void setPosition(
        DisplayObject& display, const std::string& h_align = CENTER, const std::string& v_align = CENTER);
    // Moves the object so that it extends from its position in the given directions.
    static void setFace(
        DisplayObject& display, const std::string& h_direction = CENTER, const std::string& v_direction = CENTER);
    static void setFloat(DisplayObject& display, double floatX = 0, double floatY = 0);
    // How far the middle of the object's bounds lies from its origin, at its scale. Art keeps room around
    // its shapes for what its filters add, so its bounds begin left of and above its origin: centring by
    // half the width from the origin would put it off centre by that room.
    static runtime::geom::Point boundsMiddle(const DisplayObject& display);
    // How far the bounds' left and top edges lie from the origin, at the object's scale.
    static runtime::geom::Point boundsCorner(const DisplayObject& display);
    // Puts the object's visible edge, not its origin, against the side, `space` inside it.
    static void setSide(DisplayObject& display, const std::string& h_side = CENTER, const std::string& v_side = CENTER,
        double h_space = 0, double v_space = 0);
    static void autoFix();
    static void setStagePanelCenter(DisplayObject& display);
};

} // namespace common::utils
