/*
 * Builds the layer sprites as children of one root and shows, hides or lists them as a group. The
 * order in which they are added is their stacking order, and layers() repeats it by hand, so the
 * two lists must agree.
 */
#include "common/system/AppLayer.h"

#include "common/driver/StageDriver.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"

namespace common::system {

using runtime::core::make;

namespace {
constexpr std::uint32_t kOpaque = 0xFF000000;
constexpr std::uint32_t kRgbMask = 0xFFFFFF;
} // namespace

const Ref<AppLayer>& AppLayer::app()
{
    static const Ref<AppLayer> root = make<AppLayer>();
    return root;
}

void AppLayer::constructed()
{
    Sprite::constructed();
    for (Ref<Sprite>* layer :
        {&LAYER_BG, &LAYER_MAIN, &LAYER_MENU, &LAYER_PANEL, &LAYER_FRONT, &LAYER_AD, &LAYER_TIP, &LAYER_MOUSE}) {
        *layer = addChild(make<Sprite>());
    }
    for (const auto& layer : {LAYER_TIP, LAYER_MOUSE}) {
        layer->setMouseEnabled(false);
        layer->setMouseChildren(false);
    }
}

std::array<Ref<Sprite>, AppLayer::kLayerCount> AppLayer::layers() const
{
    return {LAYER_BG, LAYER_MAIN, LAYER_MENU, LAYER_PANEL, LAYER_FRONT, LAYER_AD, LAYER_TIP, LAYER_MOUSE};
}

void AppLayer::hideAll()
{
    // Only the layers are switched: a background from addColorBg is a child of the root itself and
    // stays visible.
    for (const auto& layer : layers()) {
        layer->setVisible(false);
    }
}

void AppLayer::showAll()
{
    for (const auto& layer : layers()) {
        layer->setVisible(true);
    }
}

void AppLayer::addColorBg(std::uint32_t color, int outLine)
{
    using driver::StageDriver;
    // The top byte of color is dropped and replaced by full alpha: 0x00123456 and 0x80123456 both
    // fill with 0xFF123456.
    auto data = make<runtime::display::BitmapData>(
        StageDriver::stageWidth() + outLine, StageDriver::stageHeight() + outLine, false, kOpaque | (color & kRgbMask));
    addChildAt(make<runtime::display::Bitmap>(data), 0);
}

} // namespace common::system
