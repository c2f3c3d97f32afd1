/*
 * Holds one frame's bitmap and offsets; the constructor and both setters pass offsets through
 * toInt32, so 3.7 is stored as 3 and -3.7 as -3.
 */
#include "tkit/display/struct/BitFrame.h"

#include "runtime/core/Convert.h"

namespace tkit::display::structs {

BitFrame::BitFrame(runtime::core::Ref<runtime::display::BitmapData> data, double floatX, double floatY)
    : floatX_(runtime::core::convert::toInt32(floatX))
    , floatY_(runtime::core::convert::toInt32(floatY))
    , data_(std::move(data))
{
}

void BitFrame::setFloatX(double x) { floatX_ = runtime::core::convert::toInt32(x); }

void BitFrame::setFloatY(double y) { floatY_ = runtime::core::convert::toInt32(y); }

void BitFrame::dispose()
{
    // The reference is kept, so bitmapData() still returns the disposed bitmap.
    if (data_) {
        data_->dispose();
    }
}

} // namespace tkit::display::structs
