/*
 * Answers hit, overlap and bounds questions on plain values. Right and bottom edges are derived
 * from the size on each call, and the set operations rely on isEmpty() to decide what counts as
 * area.
 */
#pragma once
// An axis-aligned rectangle by its top-left corner and size. A rectangle with no area is empty, and the
// union with an empty rectangle is the other one.

#include "runtime/geom/Point.h"

#include <algorithm>

namespace runtime::geom {

struct Rectangle {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double left() const { return x; }
    double top() const { return y; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    // Written as a negated comparison so that a NaN size counts as empty, like zero and negative
    // ones.
    bool isEmpty() const { return !(width > 0) || !(height > 0); }
    // Right and bottom edges are outside, so a point on the border of two adjoining rectangles
    // belongs to one of them.
    bool contains(double px, double py) const { return px >= x && px < right() && py >= y && py < bottom(); }
    bool contains(const Point& p) const { return contains(p.x, p.y); }
    bool containsRect(const Rectangle& r) const
    {
        // Shared edges are allowed here, but an empty rectangle is contained in nothing.
        return !r.isEmpty() && r.x >= x && r.y >= y && r.right() <= right() && r.bottom() <= bottom();
    }
    bool intersects(const Rectangle& r) const { return !intersection(r).isEmpty(); }

    Rectangle intersection(const Rectangle& r) const
    {
        double l = std::max(x, r.x);
        double t = std::max(y, r.y);
        double rr = std::min(right(), r.right());
        double b = std::min(bottom(), r.bottom());
        // Rectangles that only touch have rr == l or b == t, and give the zero rectangle at the
        // origin.
        if (rr <= l || b <= t) {
            return {};
        }
        return {l, t, rr - l, b - t};
    }
    Rectangle unite(const Rectangle& r) const
    {
        if (isEmpty()) {
            return r;
        }
        if (r.isEmpty()) {
            return *this;
        }
        double l = std::min(x, r.x);
        double t = std::min(y, r.y);
        return {l, t, std::max(right(), r.right()) - l, std::max(bottom(), r.bottom()) - t};
    }
    Rectangle inflated(double dx, double dy) const { return {x - dx, y - dy, width + 2 * dx, height + 2 * dy}; }
    Rectangle offset(double dx, double dy) const { return {x + dx, y + dy, width, height}; }
    // The smallest rectangle of whole units that covers this one.
    Rectangle roundedOut() const
    {
        // Edges are rounded, not the size: x 0.5 with width 1 ends at 1.5, so it becomes 0 to 2.
        double l = std::floor(x);
        double t = std::floor(y);
        return {l, t, std::ceil(right()) - l, std::ceil(bottom()) - t};
    }
    bool operator==(const Rectangle&) const = default;
};

} // namespace runtime::geom
