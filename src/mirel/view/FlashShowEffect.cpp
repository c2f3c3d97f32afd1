/*
 * Each call to start stands alone and keeps no state: one sound for the whole batch, at most one
 * particle clip, and a separate tween sequence for each part. The sequences are started one after
 * another without waiting, so all parts flash together.
 */
#include "mirel/view/FlashShowEffect.h"

#include "common/center/SoundCenter.h"
#include "common/view/FF.h"
#include "mirel/data/Table.h"
#include "runtime/clip/MovieClip.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/tween/Sequence.h"
#include "runtime/tween/Tween.h"
#include "tkit/utils/Director.h"

namespace mirel::view {

namespace {

constexpr double kWhite = 0xFFFFFF;
// Up to a full white tint with a soft glow, then back with the glow spreading as it fades.
constexpr double kRiseSeconds = 0.3;
constexpr double kRiseBlur = 30;
constexpr double kFallSeconds = 0.2;
constexpr double kFallBlur = 40;

} // namespace

void FlashShowEffect::start(
    const std::vector<runtime::core::Ref<ClothLayer>>& displays, const runtime::core::Ref<ClothLayer>& main)
{
    if (!displays.empty()) {
        common::center::SoundCenter::getInstance()->play(kSwishSound);
    }
    if (main && main->showFlashParticle()) {
        playParticle(*main);
    }
    for (const runtime::core::Ref<ClothLayer>& display : displays) {
        flash(display);
    }
}

void FlashShowEffect::playParticle(const ClothLayer& main)
{
    // The layer's row leads to its area. If either is missing, or the part is on no figure, the
    // burst is left out and the parts still flash.
    const data::LayerRow* row = data::Table::layer(main.layer());
    const runtime::geom::Rectangle* area = row ? data::Table::area(row->area) : nullptr;
    runtime::display::DisplayObjectContainer* figure = main.parent();
    if (area == nullptr || figure == nullptr) {
        return;
    }
    runtime::core::Ref<runtime::clip::MovieClip> particle = common::view::FF::getMC(kParticleSymbol);
    if (!particle) {
        return;
    }
    // An area at x 100 with width 60 puts the clip at 130. The clip becomes a child of the part's
    // own parent, so the area is taken in the figure's coordinates.
    particle->setPosition(area->x + area->width / 2, area->y + area->height / 2);
    figure->addChild(particle);
    tkit::utils::Director::playOnceMC(particle);
}

void FlashShowEffect::flash(const runtime::core::Ref<ClothLayer>& display)
{
    using runtime::tween::Tween;
    auto sequence = runtime::tween::Sequence::create();
    sequence->append(Tween::create(display, kRiseSeconds,
        {{"tint", kWhite}, {"tintAmount", 1}, {"glowColor", kWhite}, {"glowAlpha", 1}, {"glowBlurX", kRiseBlur},
            {"glowBlurY", kRiseBlur}}));
    // The colours are not named again, because the fall changes just strength and spread: blur
    // goes on from 30 to 40 while both amounts drop to 0.
    sequence->append(Tween::create(display, kFallSeconds,
        {{"tintAmount", 0}, {"glowAlpha", 0}, {"glowBlurX", kFallBlur}, {"glowBlurY", kFallBlur}}));
    sequence->play();
}

} // namespace mirel::view
