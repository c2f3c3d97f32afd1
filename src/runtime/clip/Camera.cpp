/*
 * Turns a clip's camera keys into one transform per frame. The constructor indexes the keys by
 * what they name, value() eases a single number between neighbouring keys, and at() joins the four
 * numbers with a fading shake. The result rests on the frame and the view size alone, so frames
 * may be asked for in any order.
 */
#include "runtime/clip/Camera.h"

#include "runtime/clip/TimelineIndex.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace runtime::clip {

namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180;
// Two unrelated rates, so that a shake wanders instead of swinging on a line.
constexpr double kShakeRateX = 2.3;
constexpr double kShakeRateY = 3.7;

} // namespace

// Holds a reference to the caller's keys, which must outlive the camera, be sorted by frame and
// stay unchanged, as the lists built here are indices into them.
Camera::Camera(const std::vector<CameraKey>& keys)
    : keys_(keys)
{
    for (std::size_t k = 0; k < keys.size(); ++k) {
        for (std::size_t n = 0; n < CameraKey::NumberCount; ++n) {
            if (keys[k].named[n]) {
                named_[n].push_back(static_cast<std::uint32_t>(k));
            }
        }
        if (keys[k].shakeFrames > 0) {
            shakes_.push_back(static_cast<std::uint32_t>(k));
        }
    }
}

double Camera::value(int which, int frame, double fallback) const
{
    // As with a child's keys: each key holds the whole state, eased into by the later key's easing.
    auto byFrame = [&](int f, const CameraKey& key) { return f < key.frame; };
    auto next = std::upper_bound(keys_.begin(), keys_.end(), frame, byFrame);
    if (next == keys_.begin()) {
        return fallback;
    }
    const auto& list = named_[static_cast<std::size_t>(which)];
    // The last key up to `at` that names this number. With zoom=1 on 1, center= on 10 and zoom=2
    // on 20, zoom holds 1 until frame 10 and moves from there.
    auto valueAt = [&](int at) {
        auto it = std::upper_bound(
            list.begin(), list.end(), at, [&](int f, std::uint32_t key) { return f < keys_[key].frame; });
        return it == list.begin() ? fallback : keys_[*(it - 1)].numbers[static_cast<std::size_t>(which)];
    };
    const CameraKey& from = *(next - 1);
    double result = valueAt(from.frame);
    if (next != keys_.end() && from.frame != frame) {
        double t = static_cast<double>(frame - from.frame) / (next->frame - from.frame);
        result += (valueAt(next->frame) - result) * TimelineIndex::ease(next->ease.value_or(Easing::InOut), t);
    }
    return result;
}

geom::Matrix Camera::at(int frame, double width, double height) const
{
    double cx = value(CameraKey::CenterX, frame, width / 2);
    double cy = value(CameraKey::CenterY, frame, height / 2);
    double zoom = value(CameraKey::Zoom, frame, 1);
    double turn = value(CameraKey::Rotation, frame, 0);
    auto shake = std::upper_bound(
        shakes_.begin(), shakes_.end(), frame, [&](int f, std::uint32_t key) { return f < keys_[key].frame; });
    // The latest shake replaces an earlier one still running. Over 4 frames it fades 1, 0.75, 0.5,
    // 0.25.
    if (shake != shakes_.begin()) {
        const CameraKey& key = keys_[*(shake - 1)];
        int into = frame - key.frame;
        if (into < key.shakeFrames) {
            double fade = 1 - static_cast<double>(into) / key.shakeFrames;
            cx += key.shakeAmplitude * fade * std::sin((into + 1) * kShakeRateX);
            cy += key.shakeAmplitude * fade * std::sin((into + 1) * kShakeRateY);
        }
    }
    return geom::Matrix::translation(-cx, -cy)
        .concat(geom::Matrix::rotation(-turn * kRadiansPerDegree))
        .concat(geom::Matrix::scaling(zoom, zoom))
        .concat(geom::Matrix::translation(width / 2, height / 2));
}

} // namespace runtime::clip
