#pragma once
// One motion step of a display object: speeds along both axes and a spin, with gravity, a speed factor,
// a minimum speed and a bounce at the edges of a board.

#include "runtime/display/DisplayObject.h"

namespace common::utils {

class Engine2D {
public:
    static constexpr double kPi = 3.14159265358979;
    static constexpr double kDegreesPerHalfTurn = 180;
    // A speed smaller than this, in size, comes to rest.
    static constexpr double kMinSpeed = 0.1;

    // The board is the whole stage, read once here: the stage keeper must be installed.
    explicit Engine2D(
        double startX = 0, double startY = 0, double startRotation = 0, double fall = 0, double factor = 1);

    // The speed by its size and its direction in degrees.
    void setRotationSpeed(double speed, double rotation);
    void setBoard(double top, double bottom, double left, double right);

    // The direction of motion, in radians and in degrees.
    double valueRed() const;
    double valueAng() const;

    // Keep each speed's size and give it the sign of `direction` (negative: minus; otherwise plus).
    void speedXDirection(double direction = 1);
    void speedYDirection(double direction = 1);
    void speedRotationDirection(double direction = 1);

    // Moves the object one step; true when it is past an edge tested. A bounce only turns the speed.
    bool step(runtime::display::DisplayObject& dis, bool hitBoardTestH = false, bool hitBoardTestV = false);

    // Pixels per step, and degrees per step.
    double speedX;
    double speedY;
    double speedRotation;
    // Added to speedY after every step.
    double gravity;
    // Factor on all three speeds at the start of every step.
    double k;
    double minSpeed = kMinSpeed;
    double boardMinX;
    double boardMaxX;
    double boardMinY;
    double boardMaxY;
};

} // namespace common::utils
