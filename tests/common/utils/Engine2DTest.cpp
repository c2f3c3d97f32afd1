/*
 * Steps a sprite with Engine2D and checks its motion: speed, gravity, slowing, spin and bouncing
 * off a board. The engine carries speeds and board limits from step to step, while the position
 * lives in the sprite. Building an engine takes the stage size for its board, so the tests use the
 * MotionTest fixture, except the last, which shows the failure without it.
 */
#include "common/utils/Engine2D.h"

#include "MotionTestSupport.h"

#include "runtime/display/Sprite.h"

#include <cmath>
#include <stdexcept>
#include <vector>

namespace {

using common::utils::Engine2D;
using motiontest::MotionTest;
using runtime::core::make;

using Engine2DTest = MotionTest;

// The moves along one axis over `steps` steps.
std::vector<double> moves(Engine2D& engine, int steps, bool alongX)
{
    auto dot = make<runtime::display::Sprite>();
    std::vector<double> result;
    for (int i = 0; i < steps; ++i) {
        const double before = alongX ? dot->x() : dot->y();
        engine.step(*dot);
        result.push_back((alongX ? dot->x() : dot->y()) - before);
    }
    return result;
}

TEST_F(Engine2DTest, GravityShowsFromTheSecondStepOn)
{
    Engine2D engine(0, 0, 0, 1);
    // Each step moves first and adds gravity after: moves of 0, 1 and 2 leave a speed of 3 for a
    // fourth step.
    EXPECT_EQ(moves(engine, 3, false), (std::vector<double>{0, 1, 2}));
    EXPECT_DOUBLE_EQ(engine.speedY, 3);
}

TEST_F(Engine2DTest, FactorSlowsEveryStepUntilTheMinimumSpeedStopsIt)
{
    Engine2D engine(1, 0, 0, 0, 0.5);
    // The factor acts before the move: 1 becomes 0.5 and shows as the first entry. Powers of two
    // are exact in a double, so the plain comparison holds.
    EXPECT_EQ(moves(engine, 5, true), (std::vector<double>{0.5, 0.25, 0.125, 0.0625, 0}));
    EXPECT_EQ(engine.speedX, 0);
}

TEST_F(Engine2DTest, SpinTurnsTheObjectAndRestsBelowTheMinimum)
{
    Engine2D engine(0, 0, 2.5);
    auto dot = make<runtime::display::Sprite>();
    engine.step(*dot);
    engine.step(*dot);
    EXPECT_DOUBLE_EQ(dot->rotation(), 5);
    // The small speed still turns the object once, 5 - 0.05 = 4.95, and is then set to 0.
    engine.speedRotation = -0.05;
    engine.step(*dot);
    EXPECT_DOUBLE_EQ(dot->rotation(), 4.95);
    EXPECT_EQ(engine.speedRotation, 0);
}

TEST_F(Engine2DTest, BoardIsTheStageUntilSetOtherwise)
{
    Engine2D engine;
    EXPECT_EQ(engine.boardMinX, 0);
    EXPECT_EQ(engine.boardMaxX, motiontest::kStageWidth);
    EXPECT_EQ(engine.boardMinY, 0);
    EXPECT_EQ(engine.boardMaxY, motiontest::kStageHeight);
    // The vertical limits come first: minimum and maximum Y, then X.
    engine.setBoard(1, 2, 3, 4);
    EXPECT_EQ(engine.boardMinY, 1);
    EXPECT_EQ(engine.boardMaxY, 2);
    EXPECT_EQ(engine.boardMinX, 3);
    EXPECT_EQ(engine.boardMaxX, 4);
}

TEST_F(Engine2DTest, BounceTurnsTheSpeedButLeavesTheObjectPastTheEdge)
{
    struct Case {
        double x, y, speedX, speedY;
        bool testH, testV;
        bool hit;
        double speedXAfter, speedYAfter;
    };
    // The board set below is 200 wide and 100 high. In the first case 95 + 10 = 105 is past 100,
    // so speedY turns to -10 while the object stays at 105.
    const Case cases[] = {
        {50, 95, 0, 10, false, true, true, 0, -10},   // past the bottom
        {50, 95, 0, 10, false, false, false, 0, 10},  // not tested
        {50, 5, 0, -10, false, true, true, 0, 10},    // past the top
        {5, 50, -10, 0, true, false, true, 10, 0},    // past the left
        {195, 50, 10, 0, true, true, true, -10, 0},   // past the right
        {150, 50, 10, 0, true, true, false, 10, 0},   // inside
        {195, 95, 10, 10, true, true, true, -10, -10} // a corner: both turn
    };
    for (const Case& c : cases) {
        Engine2D engine(c.speedX, c.speedY);
        engine.setBoard(0, 100, 0, 200);
        auto dot = make<runtime::display::Sprite>();
        dot->setPosition(c.x, c.y);
        EXPECT_EQ(engine.step(*dot, c.testH, c.testV), c.hit) << c.x << "," << c.y;
        EXPECT_DOUBLE_EQ(engine.speedX, c.speedXAfter) << c.x << "," << c.y;
        EXPECT_DOUBLE_EQ(engine.speedY, c.speedYAfter) << c.x << "," << c.y;
        EXPECT_DOUBLE_EQ(dot->x(), c.x + c.speedX);
        EXPECT_DOUBLE_EQ(dot->y(), c.y + c.speedY);
    }
}

TEST_F(Engine2DTest, SpeedBySizeAndDirection)
{
    Engine2D engine;
    engine.setRotationSpeed(2, 90);
    EXPECT_NEAR(engine.speedX, 0, 1e-12);
    EXPECT_NEAR(engine.speedY, 2, 1e-12);
    EXPECT_NEAR(engine.valueAng(), 90, 1e-9);
    engine.setRotationSpeed(4, 180 + 45);
    // 4 * cos(225°) is about -2.83, the negative root of 8. The angle reads back within half a
    // turn either way, so 225 comes out as -135.
    EXPECT_NEAR(engine.speedX, -std::sqrt(8.0), 1e-9);
    EXPECT_NEAR(engine.speedY, -std::sqrt(8.0), 1e-9);
    EXPECT_NEAR(engine.valueRed(), -3 * Engine2D::kPi / 4, 1e-9);
    EXPECT_NEAR(engine.valueAng(), -135, 1e-9);
}

TEST_F(Engine2DTest, DirectionsKeepTheSizeAndTakeTheSign)
{
    Engine2D engine(3, -2, 1.5);
    engine.speedXDirection(-7);
    // Zero counts as positive, so -2 becomes 2; the argument gives just a sign, as -7 turning 3
    // into -3 shows.
    engine.speedYDirection(0);
    engine.speedRotationDirection();
    EXPECT_EQ(engine.speedX, -3);
    EXPECT_EQ(engine.speedY, 2);
    EXPECT_EQ(engine.speedRotation, 1.5);
    engine.speedRotationDirection(-0.1);
    EXPECT_EQ(engine.speedRotation, -1.5);
}

TEST(Engine2DWithoutStage, NeedsTheStageKeeperForItsBoard)
{
    try {
        // A plain TEST has no fixture to install the stage, so the constructor throws while
        // looking for its default board.
        Engine2D engine;
        ADD_FAILURE() << "made without a stage";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), common::driver::StageDriver::kNotInstalled);
    }
}

} // namespace
