#pragma once
// The pointer-input rules that the bitmap mouse sprite and clip share: move counting and the alpha test.

#include "runtime/display/Bitmap.h"
#include "runtime/display/Sprite.h"

#include <cstdint>

namespace tkit::display {

class BitMouseTester {
public:
    // Counts one pointer move; true when this move is tested (moveBuff was 0, or the setting is below 1).
    static bool countMove(std::int32_t& moveBuff);
    // The shape test: the runtime's point test, then the alpha of the bitmap's pixel under the point.
    static bool alphaHit(const runtime::display::Sprite& owner, const runtime::display::Bitmap* bitmap, double stageX,
        double stageY, std::uint32_t minAlphaValue);
    // Switches pointer input on or off for the owner and its children.
    static void testPointer(runtime::display::Sprite& owner, bool hit);
};

} // namespace tkit::display
