#pragma once
// A clip's camera: the view's centre, zoom and turn eased between keys, and shakes, as one transform
// that the clip puts on every child outside its fixed layers.

#include "runtime/clip/Symbol.h"
#include "runtime/geom/Matrix.h"

#include <array>
#include <cstdint>
#include <vector>

namespace runtime::clip {

class Camera {
public:
    explicit Camera(const std::vector<CameraKey>& keys);

    // The transform on frame `frame` for a view of `width` by `height`: the view's centre goes to the
    // camera's centre, zoomed and turned about it.
    geom::Matrix at(int frame, double width, double height) const;

private:
    double value(int which, int frame, double fallback) const;

    const std::vector<CameraKey>& keys_;
    std::array<std::vector<std::uint32_t>, CameraKey::NumberCount> named_;
    std::vector<std::uint32_t> shakes_;
};

} // namespace runtime::clip
