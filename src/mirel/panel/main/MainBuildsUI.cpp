#include "mirel/panel/main/MainBuildsUI.h"

#include "common/driver/CursorDriver.h"
#include "common/view/FF.h"
#include "runtime/geom/ColorTransform.h"
#include "runtime/tween/Ease.h"
#include "runtime/tween/Sequence.h"
#include "runtime/tween/Tween.h"
#include "tkit/display/BitSprite.h"

namespace mirel::panel::main {

using runtime::tween::Tween;

namespace {
constexpr double kWhite = 255;

// A building's (or a door's) tween from its starting state back to how it was authored; it is held at
// that starting state from now until the tween begins.
Ref<Tween> dropIn(const Ref<runtime::display::DisplayObject>& building)
{
    const double authoredY = building->y();
    const double authoredAlpha = building->alpha();
    building->setY(authoredY - MainBuildsUI::kIntroRise);
    building->setAlpha(0);
    runtime::geom::ColorTransform white = building->colorTransform();
    white.redMultiplier = white.greenMultiplier = white.blueMultiplier = 0;
    white.redOffset = white.greenOffset = white.blueOffset = kWhite;
    building->setColorTransform(white);
    return Tween::create(building, MainBuildsUI::kIntroTime,
        {{"y", authoredY}, {"alpha", authoredAlpha}, {"tintAmount", 0}},
        Tween::Options().ease(runtime::tween::Ease::backOut));
}
} // namespace

MainBuildsUI::MainBuildsUI(Ref<runtime::display::DisplayObject> skin)
    : UIComponent(std::move(skin))
{
}

void MainBuildsUI::onSkinComplete()
{
    requireChild(btn_company != nullptr, "btn_company");
    requireChild(btn_mall != nullptr, "btn_mall");
    requireChild(btn_home != nullptr, "btn_home");
    requireChild(mc_company != nullptr, "mc_company");
    requireChild(mc_mall != nullptr, "mc_mall");
    requireChild(mc_home != nullptr, "mc_home");

    // Each door comes down with its building, so that no door stands in an empty street meanwhile.
    auto intro = runtime::tween::Sequence::create(runtime::tween::Sequence::Options().delay(kIntroDelay));
    const std::pair<Ref<runtime::display::DisplayObject>, Ref<runtime::display::DisplayObject>> order[] = {
        {mc_home, btn_home}, {mc_company, btn_company}, {mc_mall, btn_mall}};
    for (const auto& [building, door] : order) {
        const double start = intro->span();
        intro->append(dropIn(building)).insert(dropIn(door), start);
    }
    intro->play();

    const auto hand = common::view::FF::getBS(kCursor, false);
    const auto cursors = common::driver::CursorDriver::getInstance();
    cursors->regist(btn_company, hand);
    cursors->regist(btn_home, hand);
    cursors->regist(btn_mall, hand);
}

} // namespace mirel::panel::main
