#include "runtime/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace runtime::tween {

namespace {

// How far back-easing pulls back before it starts (about a tenth of the way).
constexpr double kBackOvershoot = 1.70158;
// The in-and-out form pulls back as far at each end as the one-sided forms do.
constexpr double kBackInOutOvershoot = kBackOvershoot * 1.525;
// Elastic easing: three swings in the last part of the way, each one 2^10 times smaller over the run.
constexpr double kElasticPeriod = 2 * std::numbers::pi / 3;
constexpr double kElasticInOutPeriod = 2 * std::numbers::pi / 4.5;
constexpr double kElasticDecay = 10;
// Bounce easing: four falls, each landing at 1, with heights in the ratio of a bouncing ball.
constexpr double kBounceScale = 7.5625;
constexpr double kBounceSpan = 2.75;

double mirrorInOut(double (*in)(double), double t) { return t < 0.5 ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

} // namespace

double Ease::linear(double t) { return t; }

double Ease::quadIn(double t) { return t * t; }
double Ease::quadOut(double t) { return t * (2 - t); }
double Ease::quadInOut(double t) { return mirrorInOut(quadIn, t); }

double Ease::cubicIn(double t) { return t * t * t; }
double Ease::cubicOut(double t) { return 1 - cubicIn(1 - t); }
double Ease::cubicInOut(double t) { return mirrorInOut(cubicIn, t); }

double Ease::quartIn(double t) { return t * t * t * t; }
double Ease::quartOut(double t) { return 1 - quartIn(1 - t); }
double Ease::quartInOut(double t) { return mirrorInOut(quartIn, t); }

double Ease::sineIn(double t) { return t >= 1 ? 1 : 1 - std::cos(t * std::numbers::pi / 2); }
double Ease::sineOut(double t) { return std::sin(t * std::numbers::pi / 2); }
double Ease::sineInOut(double t) { return t >= 1 ? 1 : (1 - std::cos(std::numbers::pi * t)) / 2; }

double Ease::backIn(double t) { return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot); }
double Ease::backOut(double t) { return 1 - backIn(1 - t); }
double Ease::backInOut(double t)
{
    return mirrorInOut([](double u) { return u * u * ((kBackInOutOvershoot + 1) * u - kBackInOutOvershoot); }, t);
}

double Ease::elasticIn(double t)
{
    if (t <= 0 || t >= 1) {
        return t <= 0 ? 0 : 1;
    }
    return -std::pow(2, kElasticDecay * (t - 1)) * std::sin((t * 10 - 10.75) * kElasticPeriod);
}
double Ease::elasticOut(double t) { return 1 - elasticIn(1 - t); }
double Ease::elasticInOut(double t)
{
    if (t <= 0 || t >= 1) {
        return t <= 0 ? 0 : 1;
    }
    double swing = std::sin((20 * t - 11.125) * kElasticInOutPeriod);
    if (t < 0.5) {
        return -std::pow(2, 20 * t - 10) * swing / 2;
    }
    return std::pow(2, -20 * t + 10) * swing / 2 + 1;
}

double Ease::bounceOut(double t)
{
    if (t < 1 / kBounceSpan) {
        return kBounceScale * t * t;
    }
    if (t < 2 / kBounceSpan) {
        t -= 1.5 / kBounceSpan;
        return kBounceScale * t * t + 0.75;
    }
    if (t < 2.5 / kBounceSpan) {
        t -= 2.25 / kBounceSpan;
        return kBounceScale * t * t + 0.9375;
    }
    if (t >= 1) {
        return 1;
    }
    t -= 2.625 / kBounceSpan;
    return kBounceScale * t * t + 0.984375;
}
double Ease::bounceIn(double t) { return 1 - bounceOut(1 - t); }
double Ease::bounceInOut(double t) { return mirrorInOut(bounceIn, t); }

} // namespace runtime::tween
