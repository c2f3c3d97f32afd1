#pragma once
// The easing curves of tweens: each maps the share of time gone, 0 to 1, to the share of the way gone,
// from 0 at the start to exactly 1 at the end (back and elastic overshoot in between).

namespace runtime::tween {

using Easing = double (*)(double);

class Ease {
public:
    static double linear(double t);

    static double quadIn(double t);
    static double quadOut(double t);
    static double quadInOut(double t);
    static double cubicIn(double t);
    static double cubicOut(double t);
    static double cubicInOut(double t);
    static double quartIn(double t);
    static double quartOut(double t);
    static double quartInOut(double t);
    static double sineIn(double t);
    static double sineOut(double t);
    static double sineInOut(double t);
    static double backIn(double t);
    static double backOut(double t);
    static double backInOut(double t);
    static double elasticIn(double t);
    static double elasticOut(double t);
    static double elasticInOut(double t);
    static double bounceIn(double t);
    static double bounceOut(double t);
    static double bounceInOut(double t);

    // The curve of a tween that names none.
    static constexpr Easing standard = quadOut;
};

} // namespace runtime::tween
