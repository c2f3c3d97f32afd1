#pragma once
// A bitmap sprite whose pointer input follows the alpha of the pixel under the pointer.

#include "tkit/display/BitMouseInput.h"
#include "tkit/display/BitSprite.h"

namespace tkit::display {

class BitMouseSprite : public BitMouseInput<BitSprite> {
public:
    using BitMouseInput::BitMouseInput;
};

} // namespace tkit::display
