/*
 * Drives falling, spinning decorations one at a time and then as a whole movie of twenty.
 * Positions and speeds are random, so the checks test ranges and the relations between values, or
 * set the values by hand before a step. The movie test runs on host frames and shows that
 * registration with the frame driver, not visibility, decides whether the elements move.
 */
#include "tfx/utils/freemovie/FreeMovie.h"

#include "../../../common/utils/MotionTestSupport.h"

#include "tkit/display/BitSprite.h"
#include "tkit/driver/EnterFrameDriver.h"

#include <cmath>
#include <stdexcept>

namespace {

using motiontest::kStageHeight;
using motiontest::kStageWidth;
using motiontest::MotionTest;
using runtime::core::make;
using tfx::utils::freemovie::FreeMovie;
using tfx::utils::freemovie::FreeMovieElement;

using FreeMovieTest = MotionTest;

// Larger elements fall and spin faster: 0.2 to 3 pixels and 0.5 to 3 degrees a step over scales 0.2 to 1.
void expectLookAndSpeed(const FreeMovieElement& element)
{
    const double s = element.scaleX();
    EXPECT_EQ(element.scaleY(), s);
    EXPECT_GE(s, 0.2);
    EXPECT_LE(s, 1);
    // Both speeds follow from the scale alone. Scale 0.6 gives 0.2 + 0.4 * 3.5 = 1.6 pixels and
    // 0.5 + 0.4 * 3.125 = 1.75 degrees, the pair the single-step test sets by hand.
    EXPECT_NEAR(element.en.speedY, 0.2 + (s - 0.2) * 3.5, 1e-9);
    EXPECT_NEAR(element.en.speedRotation, 0.5 + (s - 0.2) * 3.125, 1e-9);
    EXPECT_EQ(element.en.speedX, 0);
    EXPECT_GE(element.x(), 1);
    EXPECT_LE(element.x(), kStageWidth);
    // Elements start on whole pixels across the stage.
    EXPECT_EQ(element.x(), std::round(element.x()));
}

TEST_F(FreeMovieTest, RestartPlacesTheElementAboveTheTopWithANewLook)
{
    auto element = make<FreeMovieElement>();
    // Repeated because every restart draws new random values.
    for (int i = 0; i < 20; ++i) {
        element->randomRestart();
        expectLookAndSpeed(*element);
        EXPECT_GT(element->height(), 0);
        // The height is read after the restart, so this holds only if y is worked out from the new
        // size and not from the previous one.
        EXPECT_NEAR(element->y(), -2 * element->height(), 1e-9);
    }
}

TEST_F(FreeMovieTest, AStepFallsAndTurnsByTheElementsSpeeds)
{
    auto element = make<FreeMovieElement>();
    // Gives the element a valid random state first; the lines below then replace everything the
    // step reads with known values.
    element->randomStart();
    element->setScaleX(0.6);
    element->setScaleY(0.6);
    element->en.speedY = 1.6;
    element->en.speedRotation = 1.75;
    element->setPosition(100, 50);
    element->setRotation(10);
    element->step();
    EXPECT_DOUBLE_EQ(element->y(), 51.6);
    EXPECT_DOUBLE_EQ(element->rotation(), 11.75);
    EXPECT_DOUBLE_EQ(element->x(), 100);
}

TEST_F(FreeMovieTest, AnElementThatLeavesTheBottomComesBackAboveTheTop)
{
    auto element = make<FreeMovieElement>();
    element->randomStart();
    // Without a turn on this step its height stays, so half a step's fall takes it past the bottom.
    element->en.speedRotation = 0;
    // The limit is the stage height plus the element's own height. Starting half a fall short of
    // it, one step ends half a fall beyond.
    element->setY(kStageHeight + element->height() - element->en.speedY / 2);
    element->step();
    EXPECT_LT(element->y(), 0);
    EXPECT_NEAR(element->y(), -2 * element->height(), 1e-9);
    expectLookAndSpeed(*element);
}

TEST_F(FreeMovieTest, AMissingDecorationSymbolIsAnError)
{
    // The error comes from building the movie, before it is on a stage.
    EXPECT_THROW(make<FreeMovie>(3, "ui.NoSuchDecoration"), std::invalid_argument);
}

TEST_F(FreeMovieTest, MovieFillsTheScreenAndStepsEveryFrameUntilDisposed)
{
    auto movie = make<FreeMovie>(20);
    stage->addChild(movie);
    ASSERT_EQ(movie->movies.size(), 20U);
    ASSERT_EQ(movie->numChildren(), 20);
    for (int i = 0; i < 20; ++i) {
        const auto& element = movie->movies[static_cast<std::size_t>(i)];
        EXPECT_EQ(movie->getChildAt(i), element);
        // On the first fill the elements are spread over the visible height; only a restart puts
        // them above the top.
        EXPECT_GE(element->y(), 0);
        EXPECT_LE(element->y(), kStageHeight);
        expectLookAndSpeed(*element);
    }
    // The decorations share one cached picture.
    auto first = runtime::core::cast<tkit::display::BitSprite>(movie->movies[0]->getChildAt(0));
    auto last = runtime::core::cast<tkit::display::BitSprite>(movie->movies[19]->getChildAt(0));
    ASSERT_TRUE(first && last);
    // Compares the identity of the picture, not its pixels.
    EXPECT_EQ(first->bitmap->bitmapData(), last->bitmap->bitmapData());

    const double before = movie->movies[0]->y();
    const double fall = movie->movies[0]->en.speedY;
    movie->setVisible(false); // hidden, it still steps
    host->frames(1);
    EXPECT_DOUBLE_EQ(movie->movies[0]->y(), before + fall);

    movie->start(); // a second registration keeps one entry
    host->frames(1);
    // Two frames give two falls in total. A doubled registration would have added a third.
    EXPECT_DOUBLE_EQ(movie->movies[0]->y(), before + 2 * fall);

    // Held separately so that its position can still be read after the movie is disposed.
    auto element = movie->movies[0];
    movie->dispose();
    EXPECT_FALSE(tkit::driver::EnterFrameDriver::getInstance()->has({movie.get(), &FreeMovie::step}));
    EXPECT_EQ(movie->parent(), nullptr);
    const double stopped = element->y();
    host->frames(3);
    EXPECT_DOUBLE_EQ(element->y(), stopped);
}

} // namespace
