/*
 * Builds small display trees and measures them: bounds in different coordinate spaces, sizes set
 * and read back, and hit tests by bounds or by drawn shape. Each expected rectangle can be worked
 * out by hand from the position, scale and rotation of the objects involved. Strokes, filters,
 * scroll rectangles and masks are then added one at a time, to show which measurements each of
 * them changes.
 */
#include "runtime/display/GlowFilter.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"

#include <gtest/gtest.h>

using namespace runtime;
using namespace runtime::display;

namespace {

// Rotations go through sines and cosines, so results are compared with a small tolerance instead
// of exactly.
constexpr double kNear = 1e-6;

// Draws the rectangle at (x, y) in the shape's own space; the shape itself stays at the origin
// until a test moves it.
Ref<Shape> box(double x, double y, double w, double h)
{
    auto shape = make<Shape>();
    shape->graphics().beginFill(0xFF0000);
    shape->graphics().drawRect(x, y, w, h);
    return shape;
}

void expectRect(const geom::Rectangle& r, double x, double y, double w, double h)
{
    EXPECT_NEAR(r.x, x, kNear);
    EXPECT_NEAR(r.y, y, kNear);
    EXPECT_NEAR(r.width, w, kNear);
    EXPECT_NEAR(r.height, h, kNear);
}

} // namespace

TEST(DisplayBounds, TransformsOfParentsCombine)
{
    auto root = make<Sprite>();
    auto outer = root->addChild(make<Sprite>());
    outer->setPosition(100, 50);
    outer->setScaleX(2);
    auto inner = outer->addChild(box(0, 0, 10, 20));
    inner->setPosition(5, 5);
    expectRect(inner->getBounds(inner.get()), 0, 0, 10, 20);
    expectRect(inner->getBounds(outer.get()), 5, 5, 10, 20);
    expectRect(inner->getBounds(nullptr), 0, 0, 10, 20);
    // In root's space the child's x is 100 + 2 * 5 = 110 and its width 2 * 10 = 20, while y is
    // unscaled at 50 + 5.
    expectRect(outer->getBounds(root.get()), 110, 55, 20, 20);
    geom::Point global = inner->localToGlobal({1, 1});
    // The local 1 becomes 6 with the child's offset, is doubled by the outer scale and then moved
    // by 100, giving 112.
    EXPECT_NEAR(global.x, 100 + 2 * 6, kNear);
    EXPECT_NEAR(global.y, 56, kNear);
    geom::Point back = inner->globalToLocal(global);
    EXPECT_NEAR(back.x, 1, kNear);
    EXPECT_NEAR(back.y, 1, kNear);
}

TEST(DisplayBounds, RotationTurnsTheBoundsAndIsKeptInHalfTurns)
{
    auto parent = make<Sprite>();
    auto shape = parent->addChild(box(0, 0, 40, 10));
    shape->setRotation(90);
    // A quarter turn takes (x, y) to (-y, x), so a 40 by 10 box covers -10 to 0 across and 0 to 40
    // down.
    expectRect(shape->getBounds(parent.get()), -10, 0, 10, 40);
    EXPECT_NEAR(shape->width(), 10, kNear);
    EXPECT_NEAR(shape->height(), 40, kNear);
    shape->setRotation(270);
    // Angles are brought into the range of a half turn either way: 270 - 360 = -90.
    EXPECT_DOUBLE_EQ(shape->rotation(), -90);
    shape->setRotation(45);
    // At 45 degrees both sides add to the width: (40 + 10) / sqrt(2).
    EXPECT_NEAR(shape->width(), 50 / std::sqrt(2.0), kNear);
}

TEST(DisplayBounds, WidthAndHeightScale)
{
    auto shape = box(10, 0, 50, 20);
    // Width is the extent of the content, without its offset of 10, so the scale becomes 100 / 50
    // = 2.
    shape->setWidth(100);
    EXPECT_DOUBLE_EQ(shape->scaleX(), 2);
    EXPECT_DOUBLE_EQ(shape->width(), 100);
    shape->setHeight(10);
    EXPECT_DOUBLE_EQ(shape->scaleY(), 0.5);
    shape->setScaleX(-1);
    // Only the size of the scale is worked out, 25 / 50 = 0.5, and the existing sign is put back.
    shape->setWidth(25);
    EXPECT_DOUBLE_EQ(shape->scaleX(), -0.5); // the mirror stays
    auto empty = make<Sprite>();
    // With a content width of 0 no scale could give 30, so the call leaves the scale at 1.
    empty->setWidth(30); // nothing to scale
    EXPECT_DOUBLE_EQ(empty->scaleX(), 1);
    EXPECT_DOUBLE_EQ(empty->width(), 0);
}

namespace {
// A box that reports the size it was given, whatever it shows, as a laid-out control does.
class SizedBox : public Sprite {
public:
    double width() const override { return width_; }
    void setWidth(double width) override { width_ = width; }
    double height() const override { return height_; }
    void setHeight(double height) override { height_ = height; }

private:
    double width_ = 50;
    double height_ = 30;
};
} // namespace

TEST(DisplayBounds, AClassWithASizeOfItsOwnIsMeasuredByIt)
{
    auto sized = make<SizedBox>();
    sized->addChild(box(0, 0, 200, 200));
    // Going through the base type shows that the size methods are virtual: callers that know only
    // DisplayObject still get the control's own size, not the 200 of its child.
    const DisplayObject& seen = *sized;
    EXPECT_DOUBLE_EQ(seen.width(), 50);
    EXPECT_DOUBLE_EQ(seen.height(), 30);
    DisplayObject& set = *sized;
    set.setWidth(80);
    EXPECT_DOUBLE_EQ(seen.width(), 80);
    EXPECT_DOUBLE_EQ(sized->scaleX(), 1) << "nothing scaled";
}

TEST(DisplayBounds, MatrixRoundTripsScaleAndRotation)
{
    auto shape = box(0, 0, 10, 10);
    shape->setScaleX(2);
    shape->setScaleY(3);
    shape->setRotation(30);
    geom::Matrix m = shape->matrix();
    auto copy = box(0, 0, 10, 10);
    // Scale and rotation have to be recovered from the matrix alone, as the copy never had them
    // set.
    copy->setMatrix(m);
    EXPECT_NEAR(copy->scaleX(), 2, kNear);
    EXPECT_NEAR(copy->scaleY(), 3, kNear);
    EXPECT_NEAR(copy->rotation(), 30, kNear);
}

TEST(DisplayBounds, StrokesCountInBoundsButNotInRect)
{
    auto shape = make<Shape>();
    shape->graphics().lineStyle(4, 0);
    shape->graphics().drawRect(0, 0, 10, 10);
    // Half of the line's thickness of 4 lies outside the path, so each side grows by 2, and 10
    // becomes 14.
    expectRect(shape->getBounds(shape.get()), -2, -2, 14, 14);
    expectRect(shape->getRect(shape.get()), 0, 0, 10, 10);
}

TEST(DisplayBounds, CirclesHaveExactBounds)
{
    auto shape = make<Shape>();
    shape->graphics().beginFill(0);
    shape->graphics().drawCircle(50, 50, 20);
    // The bounds are the centre less and plus the radius, 30 to 70 on both axes, with nothing
    // added by the curve's control points.
    expectRect(shape->getBounds(shape.get()), 30, 30, 40, 40);
}

TEST(DisplayBounds, FiltersWidenOnlyTheVisualBounds)
{
    auto shape = box(0, 0, 10, 10);
    shape->setFilters({make<GlowFilter>(0xFFFF00, 1, 8, 4, 2, 1)});
    expectRect(shape->getBounds(shape.get()), 0, 0, 10, 10);
    // The glow spreads by half its blur on each side, 4 across and 2 down, so the size becomes 10
    // + 8 by 10 + 4.
    expectRect(shape->getVisualBounds(shape.get()), -4, -2, 18, 14);
}

TEST(DisplayBounds, ScrollRectShowsAWindowMovedToTheOrigin)
{
    auto view = make<Sprite>();
    auto content = view->addChild(box(0, 0, 100, 100));
    view->setScrollRect(geom::Rectangle{20, 30, 40, 50});
    // The window's size replaces the content's 100 by 100, and its corner becomes the view's
    // origin.
    expectRect(view->getBounds(view.get()), 0, 0, 40, 50);
    // The content's point (20, 30) is the window's corner, so it lands on (0, 0).
    geom::Point global = content->localToGlobal({20, 30});
    EXPECT_NEAR(global.x, 0, kNear);
    EXPECT_NEAR(global.y, 0, kNear);
}

TEST(DisplayHitTest, ShapeFlagFollowsTheCircleAndBoundsDoNot)
{
    auto stage = make<Stage>();
    auto shape = stage->addChild(make<Shape>());
    shape->graphics().beginFill(0);
    shape->graphics().drawCircle(50, 50, 20);
    // (33, 33) is inside the bounds but outside the circle.
    EXPECT_TRUE(shape->hitTestPoint(33, 33, false));
    // The point is 17 away from the centre on each axis, about 24 in all and so beyond the radius
    // of 20.
    EXPECT_FALSE(shape->hitTestPoint(33, 33, true));
    // This point is 15 below the centre and therefore inside the circle.
    EXPECT_TRUE(shape->hitTestPoint(50, 65, true));
    EXPECT_FALSE(shape->hitTestPoint(71, 50, false));
}

TEST(DisplayHitTest, MasksCutTheShapeAndHideThemselves)
{
    auto stage = make<Stage>();
    auto content = stage->addChild(box(0, 0, 100, 100));
    auto mask = stage->addChild(box(0, 0, 50, 50));
    content->setMask(mask);
    // Both points lie on the content, but only the first is also covered by the mask.
    EXPECT_TRUE(content->hitTestPoint(25, 25, true));
    EXPECT_FALSE(content->hitTestPoint(75, 75, true));
    EXPECT_EQ(content->mask(), mask);
}

TEST(DisplayHitTest, ObjectsOverlapByBounds)
{
    auto stage = make<Stage>();
    auto a = stage->addChild(box(0, 0, 10, 10));
    auto b = stage->addChild(box(5, 5, 10, 10));
    auto c = stage->addChild(box(20, 20, 5, 5));
    // The first two share the area from 5 to 10 on both axes, while the third begins only at 20.
    EXPECT_TRUE(a->hitTestObject(*b));
    EXPECT_FALSE(a->hitTestObject(*c));
}
