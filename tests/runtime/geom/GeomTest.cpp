/*
 * Checks the geometry and colour values with small numbers that can be worked out by hand. The
 * order in which two transforms combine matters most here: concat on a Matrix applies the object
 * first and the argument second, while on a ColorTransform the argument comes first.
 */
#include "runtime/geom/ColorTransform.h"
#include "runtime/geom/Matrix.h"
#include "runtime/geom/Rectangle.h"

#include <gtest/gtest.h>

#include <numbers>

using namespace runtime::geom;

TEST(Matrix, ConcatAppliesThisFirstAndInverseUndoes)
{
    Matrix scale = Matrix::scaling(2, 3);
    Matrix move = Matrix::translation(10, 20);
    Point p = scale.concat(move).apply(Point{1, 1});
    // Scaling gives (2, 3) and the move then (12, 23); the other order would give (22, 63).
    EXPECT_EQ(p, (Point{12, 23}));
    Matrix m = Matrix::compose(2, 0.5, std::numbers::pi / 6, 5, -7);
    Point back = m.inverted().apply(m.apply(Point{3, 4}));
    EXPECT_NEAR(back.x, 3, 1e-12);
    EXPECT_NEAR(back.y, 4, 1e-12);
    EXPECT_FALSE(Matrix::scaling(0, 1).isInvertible());
}

TEST(Matrix, RectanglesMapToTheBoundsOfTheirCorners)
{
    // A quarter turn takes (x, y) to (-y, x), so the corners span -4 to 0 across and 0 to 10 down.
    Rectangle r = Matrix::rotation(std::numbers::pi / 2).apply(Rectangle{0, 0, 10, 4});
    EXPECT_NEAR(r.x, -4, 1e-12);
    EXPECT_NEAR(r.y, 0, 1e-12);
    EXPECT_NEAR(r.width, 4, 1e-12);
    EXPECT_NEAR(r.height, 10, 1e-12);
}

TEST(Rectangle, UnionIntersectionAndRounding)
{
    Rectangle a{0, 0, 10, 10};
    Rectangle b{5, 5, 10, 10};
    EXPECT_EQ(a.unite(b), (Rectangle{0, 0, 15, 15}));
    EXPECT_EQ(a.intersection(b), (Rectangle{5, 5, 5, 5}));
    EXPECT_TRUE(a.intersection(Rectangle{20, 20, 1, 1}).isEmpty());
    EXPECT_EQ(a.unite(Rectangle{}), a);
    // The edges 0.5 to 1.5 widen to 0 to 2, and -0.2 to 0.8 widen to -1 to 1.
    EXPECT_EQ((Rectangle{0.5, -0.2, 1, 1}).roundedOut(), (Rectangle{0, -1, 2, 2}));
    EXPECT_TRUE(a.contains(0, 0));
    // The left and top edges belong to the rectangle, the right edge does not.
    EXPECT_FALSE(a.contains(10, 5));
}

TEST(ColorTransform, ConcatAppliesTheInnerFirst)
{
    ColorTransform half;
    half.redMultiplier = 0.5;
    half.redOffset = 10;
    ColorTransform tint;
    tint.setColor(0x336699);
    EXPECT_EQ(tint.color(), 0x336699U);
    ColorTransform both = half.concat(tint); // tint, then half
    EXPECT_DOUBLE_EQ(both.redMultiplier, 0);
    // The tint replaces red by 0x33, which is 51; half of that plus 10 makes 35.5.
    EXPECT_DOUBLE_EQ(both.redOffset, 10 + 0.5 * 0x33);
    EXPECT_TRUE(ColorTransform{}.isIdentity());
    ColorTransform fade;
    fade.alphaMultiplier = 0.3;
    EXPECT_TRUE(fade.isAlphaOnly());
    EXPECT_FALSE(half.isAlphaOnly());
}
