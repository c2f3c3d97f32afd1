#pragma once
// The layer root: eight stacked layers, bottom to top, into which every screen, panel, tip, message and
// cursor of the application is placed.

#include "runtime/display/Sprite.h"

#include <array>
#include <cstdint>

namespace common::system {

using runtime::core::Ref;
using runtime::display::Sprite;

class AppLayer : public Sprite {
public:
    // The single layer root, built on first use; it needs no stage.
    static const Ref<AppLayer>& app();

    Ref<Sprite> LAYER_BG;
    Ref<Sprite> LAYER_MAIN;
    Ref<Sprite> LAYER_MENU;
    Ref<Sprite> LAYER_PANEL;
    Ref<Sprite> LAYER_FRONT;
    Ref<Sprite> LAYER_AD;
    // Tips and cursors never take the pointer, nor does anything they hold.
    Ref<Sprite> LAYER_TIP;
    Ref<Sprite> LAYER_MOUSE;

    static constexpr int kLayerCount = 8;
    // The layers bottom to top.
    std::array<Ref<Sprite>, kLayerCount> layers() const;

    void hideAll();
    void showAll();
    // An opaque bitmap of the stage's size plus outLine, at the very bottom, below every layer. Needs the stage.
    void addColorBg(std::uint32_t color, int outLine = 0);

protected:
    void constructed() override;
};

} // namespace common::system
