#pragma once
// A pixel effect on a display object's drawn picture (glow, shadow, blur, colour matrix). An object's
// filter list is read when it is set: change a filter, then set the list again.

#include "runtime/core/Object.h"
#include "runtime/render/PixelView.h"

namespace runtime::display {

class BitmapFilter : public core::Object {
public:
    // How far the output reaches beyond the input on each side, in stage units.
    struct Margin {
        double left = 0;
        double top = 0;
        double right = 0;
        double bottom = 0;
    };

    virtual Margin margin() const = 0;
    // Filters the picture in place; `scale` is device pixels per stage unit, so that a blur of 4 stays
    // 4 stage units wide at any window size. The picture has room for the margin already.
    virtual void apply(const render::PixelView& picture, double scale) const = 0;
    virtual core::Ref<BitmapFilter> clone() const = 0;
};

} // namespace runtime::display
