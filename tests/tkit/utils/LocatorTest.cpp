/*
 * Checks Locator's placing, stacking, distance and drag-area helpers with boxes of known size.
 * Placing helpers move the first object and only read the second. The drag-area test is the one
 * that needs shared state: the stage has to be started, and FIX set, before the calls that use
 * them.
 */
#include "tkit/utils/Locator.h"
#include "../display/DrawnBox.h"

#include "common/driver/StageDriver.h"
#include "common/utils/StageLocator.h"
#include "runtime/display/Sprite.h"

#include <gtest/gtest.h>

#include <vector>

using common::driver::StageDriver;
using common::utils::StageLocator;
using runtime::core::make;
using runtime::core::Ref;
using runtime::display::Sprite;
using runtime::geom::Rectangle;
using tkit::utils::Locator;

TEST(Locator, BesideAndCentredOnATarget)
{
    auto target = drawnBox(100, 60);
    target->setPosition(200, 100);
    auto obj = drawnBox(20, 10);
    struct Case {
        void (*place)(runtime::display::DisplayObject&, const runtime::display::DisplayObject&, bool);
        bool center;
        double x, y;
    };
    // The same object goes through every case without a reset, so a result may not depend on where
    // it stood before. Centred on the left: x = 200 - 20 = 180 and y = 100 + (60 - 10) / 2 = 125.
    for (const Case& c : std::vector<Case>{{&Locator::setLeft, false, 180, 100}, {&Locator::setLeft, true, 180, 125},
             {&Locator::setRight, true, 300, 125}, {&Locator::setUp, false, 200, 90}, {&Locator::setUp, true, 240, 90},
             {&Locator::setDown, true, 240, 160}}) {
        c.place(*obj, *target, c.center);
        EXPECT_EQ(obj->x(), c.x);
        EXPECT_EQ(obj->y(), c.y);
    }
    Locator::setCenter(*obj, *target);
    EXPECT_EQ(obj->x(), 240);
    EXPECT_EQ(obj->y(), 125);
}

TEST(Locator, LayerSortStacksByTheField)
{
    auto container = make<Sprite>();
    std::vector<Ref<Sprite>> kids;
    for (double y : {30.0, 10.0, 20.0}) {
        kids.push_back(container->addChild(drawnBox(5, 5)));
        kids.back()->setY(y);
        // x runs opposite to y, so the descending sort by x below gives the same stacking as the
        // ascending sort by y; ignoring the flag would reverse it.
        kids.back()->setX(-y);
    }
    Locator::layerSort(*container);
    EXPECT_EQ(container->getChildAt(0), kids[1]);
    EXPECT_EQ(container->getChildAt(1), kids[2]);
    EXPECT_EQ(container->getChildAt(2), kids[0]);
    Locator::layerSort(*container, "x", true);
    EXPECT_EQ(container->getChildAt(0), kids[1]);
    EXPECT_EQ(container->getChildAt(2), kids[0]);
    EXPECT_THROW(Locator::layerSort(*container, "depth"), std::invalid_argument);
}

TEST(Locator, Distances)
{
    auto a = drawnBox(1, 1);
    auto b = drawnBox(1, 1);
    b->setPosition(3, 4);
    EXPECT_EQ(Locator::getDistance(*a, *b), 5);
    EXPECT_EQ(Locator::getDistancePow(*a, *b), 25);
    EXPECT_EQ(Locator::getLength(1, 1, 4, 5), 5);
    EXPECT_EQ(Locator::getPow(1, 1, 4, 5), 25);
    EXPECT_EQ(Locator::point, (runtime::geom::Point{0, 0}));
}

TEST(Locator, DragBoundsInsideTheScreen)
{
    StageDriver::startup(make<runtime::display::Stage>(800, 600));
    // An axis larger than the screen gets a start of 0 and a negative extent, 800 - 1000 = -200.
    // An axis that fits is pinned at the given coordinate with extent 0.
    EXPECT_EQ(Locator::getInStageRectangle(1000, 100, 7, 9), (Rectangle{0, 9, -200, 0}));
    EXPECT_EQ(Locator::getInStageRectangle(100, 700, 7, 9), (Rectangle{7, 0, 0, -100}));

    // Matched against the result, the four values move the top, right, bottom and left edges, in
    // that order. The left edge goes from 20 to 10 and the right edge from -180 to -170, which
    // makes the width -180.
    StageLocator::FIX = {-5, 10, 5, -10};
    auto wide = drawnBox(1000, 100, -20, -30);
    // Bounds of step one at (-20, -30), moved back by them, widened by the offsets.
    EXPECT_EQ(Locator::getInStageRectangleByDisplay(*wide), (Rectangle{20 - 10, 0 - 5, -200 + 20, 0 + 10}));
}
