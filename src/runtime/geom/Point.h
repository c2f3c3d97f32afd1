/*
 * Holds a pair of coordinates with value arithmetic; distance is built from the subtraction and
 * the length.
 */
#pragma once
// A point or a vector in the plane.

#include <cmath>

namespace runtime::geom {

struct Point {
    double x = 0;
    double y = 0;

    double length() const { return std::hypot(x, y); }
    Point operator+(const Point& o) const { return {x + o.x, y + o.y}; }
    Point operator-(const Point& o) const { return {x - o.x, y - o.y}; }
    Point operator*(double k) const { return {x * k, y * k}; }
    bool operator==(const Point&) const = default;

    static double distance(const Point& a, const Point& b) { return (a - b).length(); }
    // The weight f belongs to `a`: 1 gives a, 0 gives b, and 0.25 between a.x = 10 and b.x = 0
    // gives 2.5.
    static Point interpolate(const Point& a, const Point& b, double f)
    {
        return {b.x + (a.x - b.x) * f, b.y + (a.y - b.y) * f};
    }
    static Point polar(double length, double angle) { return {length * std::cos(angle), length * std::sin(angle)}; }
};

} // namespace runtime::geom
