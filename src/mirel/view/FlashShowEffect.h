#pragma once
// The flash of newly worn garment parts: each part glows up white and fades back to the swish of the
// garment going on, and for a layer that asks for it a burst of particles plays over the garment's area.

#include "mirel/view/ClothLayer.h"
#include "runtime/core/Object.h"

#include <string_view>
#include <vector>

namespace mirel::view {

class FlashShowEffect : public runtime::core::Object {
public:
    // The particle clip's library symbol.
    static constexpr std::string_view kParticleSymbol = "lizitexiaoz";
    // The swish of a garment going on, heard with every flash.
    static constexpr std::string_view kSwishSound = "data/sound/swish.mp3";

    // Flashes the parts; `main`, one of them on the figure, chooses whether the particles play and where.
    void start(const std::vector<runtime::core::Ref<ClothLayer>>& displays, const runtime::core::Ref<ClothLayer>& main);

private:
    static void playParticle(const ClothLayer& main);
    static void flash(const runtime::core::Ref<ClothLayer>& display);
};

} // namespace mirel::view
