#pragma once
// A bitmap clip whose pointer input follows the alpha of the pixel under the pointer.

#include "tkit/display/BitClip.h"
#include "tkit/display/BitMouseInput.h"

namespace tkit::display {

class BitMouseClip : public BitMouseInput<BitClip> {
public:
    using BitMouseInput::BitMouseInput;
};

} // namespace tkit::display
