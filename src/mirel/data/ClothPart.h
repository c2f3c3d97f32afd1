#pragma once
// One picture of a garment: the file it is drawn from, the layer it is drawn on and its offset on the
// figure.

#include "runtime/geom/Point.h"

#include <string>

namespace mirel::data {

struct ClothPart {
    std::string img;
    double layer = 0;
    runtime::geom::Point fix;
};

} // namespace mirel::data
