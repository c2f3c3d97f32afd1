#include "tkit/display/BitMouseTester.h"

#include "runtime/display/BitmapData.h"
#include "tkit/TkitSetting.h"

namespace tkit::display {

namespace {
constexpr int kAlphaShift = 24;
}

bool BitMouseTester::countMove(std::int32_t& moveBuff)
{
    // The setting counts the moves passed over between two tests: below 1 none is, and a count beyond it
    // (the field is public) starts again instead of growing for good.
    if (moveBuff != 0 && TkitSetting::bitMouseAccuracy >= 1) {
        moveBuff = moveBuff >= TkitSetting::bitMouseAccuracy ? 0 : moveBuff + 1;
        return false;
    }
    moveBuff = 1;
    return true;
}

bool BitMouseTester::alphaHit(const runtime::display::Sprite& owner, const runtime::display::Bitmap* bitmap,
    double stageX, double stageY, std::uint32_t minAlphaValue)
{
    if (!owner.hitTestPoint(stageX, stageY, false)) {
        return false;
    }
    if (!bitmap || !bitmap->bitmapData()) {
        return false;
    }
    const auto local = bitmap->globalToLocal({stageX, stageY});
    const std::uint32_t alpha =
        bitmap->bitmapData()->getPixel32(static_cast<int>(local.x), static_cast<int>(local.y)) >> kAlphaShift;
    return alpha > minAlphaValue;
}

void BitMouseTester::testPointer(runtime::display::Sprite& owner, bool hit)
{
    owner.setMouseEnabled(hit);
    owner.setMouseChildren(hit);
}

} // namespace tkit::display
