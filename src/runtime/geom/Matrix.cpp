/*
 * Builds, chains and inverts 2D affine transforms and maps rectangles through them. Each function
 * returns a new value, so transforms can be shared and chained freely.
 */
#include "runtime/geom/Matrix.h"

#include <algorithm>
#include <cmath>

namespace runtime::geom {

Matrix Matrix::rotation(double radians)
{
    double cs = std::cos(radians);
    double sn = std::sin(radians);
    return {cs, sn, -sn, cs, 0, 0};
}

Matrix Matrix::compose(double scaleX, double scaleY, double radians, double x, double y)
{
    // With no rotation the sines and cosines are skipped, and b and c are plain zeros.
    if (radians == 0) {
        return {scaleX, 0, 0, scaleY, x, y};
    }
    double cs = std::cos(radians);
    double sn = std::sin(radians);
    return {cs * scaleX, sn * scaleX, -sn * scaleY, cs * scaleY, x, y};
}

Matrix Matrix::concat(const Matrix& m) const
{
    return {a * m.a + b * m.c, a * m.b + b * m.d, c * m.a + d * m.c, c * m.b + d * m.d, tx * m.a + ty * m.c + m.tx,
        tx * m.b + ty * m.d + m.ty};
}

Matrix Matrix::inverted() const
{
    double det = a * d - b * c;
    // A flattened transform has no inverse; the result sends every point to (-tx, -ty) instead of
    // dividing by zero. Callers that care ask isInvertible() first.
    if (det == 0) {
        return {0, 0, 0, 0, -tx, -ty};
    }
    double ia = d / det;
    double ib = -b / det;
    double ic = -c / det;
    double id = a / det;
    // The move is undone in inverse-scaled units: scale 2 with tx 10 gives ia 0.5 and tx -5, so 3
    // goes to 16 and back to 3.
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

Rectangle Matrix::apply(const Rectangle& r) const
{
    if (r.isEmpty()) {
        Point p = apply(Point{r.x, r.y});
        return {p.x, p.y, 0, 0};
    }
    // Rotation can make any corner the outermost, so all four are mapped. A quarter turn takes the
    // rectangle 0, 0, 2, 1 to -1, 0, 1, 2.
    Point corners[] = {apply(Point{r.x, r.y}), apply(Point{r.right(), r.y}), apply(Point{r.x, r.bottom()}),
        apply(Point{r.right(), r.bottom()})};
    double l = corners[0].x;
    double t = corners[0].y;
    double rr = l;
    double bb = t;
    for (const Point& p : corners) {
        l = std::min(l, p.x);
        t = std::min(t, p.y);
        rr = std::max(rr, p.x);
        bb = std::max(bb, p.y);
    }
    return {l, t, rr - l, bb - t};
}

} // namespace runtime::geom
