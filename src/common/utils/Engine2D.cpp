/*
 * Moves a display object by its current speeds, one call of step at a time. Each step scales the
 * speeds, moves and turns the object, adds gravity, turns the speed at a crossed edge and finally
 * clears speeds that are too small. The speeds are shared state, so the setters may be called
 * between steps and act on the next move.
 */
#include "common/utils/Engine2D.h"

#include "common/driver/StageDriver.h"

#include <cmath>

namespace common::utils {

namespace {

// Sets the sign rather than flipping it, so repeating a call changes nothing: -4 with direction 1
// gives 4, and 4 again.
double withSign(double speed, double direction) { return direction < 0 ? -std::abs(speed) : std::abs(speed); }

double rested(double speed, double minSpeed) { return std::abs(speed) < minSpeed ? 0 : speed; }

} // namespace

Engine2D::Engine2D(double startX, double startY, double startRotation, double fall, double factor)
    : speedX(startX)
    , speedY(startY)
    , speedRotation(startRotation)
    , gravity(fall)
    , k(factor)
    , boardMinX(0)
    , boardMaxX(driver::StageDriver::stageWidth())
    , boardMinY(0)
    , boardMaxY(driver::StageDriver::stageHeight())
{
}

void Engine2D::setRotationSpeed(double speed, double rotation)
{
    // The y axis points down on the display, so speed 5 at 90 degrees gives speedX about 0 and
    // speedY 5, a move downwards.
    const double angle = rotation * kPi / kDegreesPerHalfTurn;
    speedX = speed * std::cos(angle);
    speedY = speed * std::sin(angle);
}

void Engine2D::setBoard(double top, double bottom, double left, double right)
{
    boardMinY = top;
    boardMaxY = bottom;
    boardMinX = left;
    boardMaxX = right;
}

double Engine2D::valueRed() const { return std::atan2(speedY, speedX); }

double Engine2D::valueAng() const { return valueRed() * kDegreesPerHalfTurn / kPi; }

void Engine2D::speedXDirection(double direction) { speedX = withSign(speedX, direction); }

void Engine2D::speedYDirection(double direction) { speedY = withSign(speedY, direction); }

void Engine2D::speedRotationDirection(double direction) { speedRotation = withSign(speedRotation, direction); }

bool Engine2D::step(runtime::display::DisplayObject& dis, bool hitBoardTestH, bool hitBoardTestV)
{
    // Scaling comes before the move: with k 0.9, gravity 1 and speedY 10 the object moves 9, and
    // speedY ends the step at 10 again.
    if (k != 1) {
        speedX *= k;
        speedY *= k;
        speedRotation *= k;
    }
    dis.setX(dis.x() + speedX);
    dis.setY(dis.y() + speedY);
    if (speedRotation != 0) {
        dis.setRotation(dis.rotation() + speedRotation);
    }
    // Gravity first shows in the next step's move.
    speedY += gravity;
    bool hit = false;
    if (hitBoardTestH) {
        // The object's own x is tested, not its outline, and lying exactly on the edge is no hit.
        // The position is not pulled back.
        if (dis.x() < boardMinX) {
            hit = true;
            speedXDirection(1);
        } else if (dis.x() > boardMaxX) {
            hit = true;
            speedXDirection(-1);
        }
    }
    if (hitBoardTestV) {
        if (dis.y() < boardMinY) {
            hit = true;
            speedYDirection(1);
        } else if (dis.y() > boardMaxY) {
            hit = true;
            speedYDirection(-1);
        }
    }
    // Tested after gravity: at rest, a gravity of 0.05 against a minSpeed of 0.1 is cleared again
    // in the same step.
    speedX = rested(speedX, minSpeed);
    speedY = rested(speedY, minSpeed);
    speedRotation = rested(speedRotation, minSpeed);
    return hit;
}

} // namespace common::utils
