/*
 * Builds a small sprite tree with marker children and checks the helpers that read it: Pointer
 * turns markers into points, Rectanger turns them into rectangles, and Searcher lists descendants
 * by class. The marked fixture holds two children that match a prefix and one that doesn't, so a
 * test can check both what was picked up and what is left in the container. Point2Point is plain
 * arithmetic and needs no display tree.
 */
#include "tkit/utils/Pointer.h"

#include "runtime/display/Bitmap.h"
#include "runtime/display/Sprite.h"
#include "tkit/utils/Rectanger.h"
#include "tkit/utils/Searcher.h"

#include <gtest/gtest.h>

using runtime::core::make;
using runtime::core::Ref;
using runtime::display::Sprite;
using runtime::geom::Point;
using tkit::utils::Pointer;
using tkit::utils::Rectanger;
using tkit::utils::Searcher;

namespace {

// Markers: point_a at (1, 2) and point_b at (3, 4), each a 10 by 5 box, and one other child.
Ref<Sprite> marked(const std::string& prefix)
{
    auto container = make<Sprite>();
    double at = 1;
    for (const char* name : {"a", "b"}) {
        auto marker = container->addChild(make<Sprite>());
        marker->setName(prefix + name);
        // The stroke is 4 wide, yet the rectangle test expects exactly 10 by 5, so the measured
        // bounds must leave the stroke out.
        marker->graphics().lineStyle(4);
        marker->graphics().beginFill(0);
        marker->graphics().drawRect(0, 0, 10, 5);
        marker->setPosition(at, at + 1);
        at += 2;
    }
    container->addChild(make<Sprite>())->setName("other");
    return container;
}

// Adds nothing to Sprite; it is a separate type so that a search by class can tell it from a plain
// Sprite.
class Clip : public Sprite {};

} // namespace

TEST(Pointer, StepTowardAPoint)
{
    EXPECT_EQ(Pointer::Point2Point({0, 0}, {10, 0}, 4), (Point{4, 0}));
    EXPECT_EQ(Pointer::Point2Point({0, 0}, {10, 0}, 10), (Point{10, 0}));
    // The distance is 5, so a step of 50 stops at the target instead of passing it.
    EXPECT_EQ(Pointer::Point2Point({1, 1}, {4, 5}, 50), (Point{4, 5}));
    // The distance is 50, so a step of 10 covers a fifth of each axis: 30 / 5 = 6 and 40 / 5 = 8.
    auto step = Pointer::Point2Point({0, 0}, {30, 40}, 10);
    EXPECT_DOUBLE_EQ(step.x, 6);
    EXPECT_DOUBLE_EQ(step.y, 8);
}

TEST(Pointer, MarkerPointsAreTakenOutUnlessKept)
{
    auto kept = marked("point_");
    auto points = Pointer::pickUpPoint(*kept, "point_", false);
    EXPECT_EQ(kept->numChildren(), 3);
    ASSERT_EQ(points.size(), 2U);
    EXPECT_EQ(points["point_b"], (Point{3, 4}));

    auto taken = marked("point_");
    EXPECT_EQ(Pointer::pickUpPoint(*taken).size(), 2U);
    ASSERT_EQ(taken->numChildren(), 1);
    EXPECT_EQ(taken->getChildAt(0)->name(), "other");
}

TEST(Rectanger, MarkerRectanglesWithoutStrokesStayUnlessRemoved)
{
    auto clip = marked("rect_");
    // The default is the reverse of pickUpPoint's: markers stay unless the third argument is true.
    auto rects = Rectanger::pickUpRect(*clip);
    EXPECT_EQ(clip->numChildren(), 3);
    ASSERT_EQ(rects.size(), 2U);
    EXPECT_EQ(rects["rect_a"], (runtime::geom::Rectangle{1, 2, 10, 5}));

    auto area = marked("area");
    EXPECT_EQ(Rectanger::pickUpRect(*area, "area", true).size(), 2U);
    EXPECT_EQ(area->numChildren(), 1);
}

TEST(Searcher, OuterMatchesInChildOrder)
{
    auto root = make<Sprite>();
    auto outer = root->addChild(make<Clip>());
    outer->addChild(make<Clip>()); // inside a match: not listed
    auto plain = root->addChild(make<Sprite>());
    auto nested = plain->addChild(make<Clip>());
    root->addChild(make<runtime::display::Bitmap>());
    auto last = root->addChild(make<Clip>());
    auto found = Searcher::searchChild<Clip>(*root);
    // The Clip under plain is listed because no Clip encloses it, and it comes between the other
    // two since the walk goes depth first.
    EXPECT_EQ(found, (std::vector<Ref<Clip>>{outer, nested, last}));
}
