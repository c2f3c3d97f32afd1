#pragma once
// A 2D affine transform [a c tx; b d ty]: x' = a*x + c*y + tx, y' = b*x + d*y + ty.

#include "runtime/geom/Point.h"
#include "runtime/geom/Rectangle.h"

namespace runtime::geom {

struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Matrix scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
    static Matrix rotation(double radians);
    // Scale, then rotate, then move: the transform of a display object.
    static Matrix compose(double scaleX, double scaleY, double radians, double x, double y);

    // This transform followed by `then`.
    Matrix concat(const Matrix& then) const;
    Matrix inverted() const;
    bool isInvertible() const { return a * d - b * c != 0; }
    bool isIdentity() const { return a == 1 && b == 0 && c == 0 && d == 1 && tx == 0 && ty == 0; }
    // True when the transform only scales and moves (no rotation or skew).
    bool isAxisAligned() const { return b == 0 && c == 0; }

    Point apply(const Point& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Point applyDelta(const Point& p) const { return {a * p.x + c * p.y, b * p.x + d * p.y}; }
    // The bounds of the transformed rectangle.
    Rectangle apply(const Rectangle& r) const;

    bool operator==(const Matrix&) const = default;
};

} // namespace runtime::geom
