/*
 * Sets the title clip from the player's record as it stands when the skin completes, and starts a
 * portrait that joins the display list only once loaded.
 */
#include "mirel/panel/company/CharaUI.h"

#include "mirel/Game.h"
#include "mirel/element/CardVo.h"
#include "mirel/element/MasterVo.h"

namespace mirel::panel::company {

using runtime::core::make;

CharaUI::CharaUI(Ref<runtime::display::DisplayObject> skin)
    : UIComponent(std::move(skin))
{
}

void CharaUI::onSkinComplete()
{
    requireChild(mc_title != nullptr, "mc_title");
    const auto& master = Game::currentMaster();
    const std::int32_t title = master ? master->titleLevel : 0;
    // No player counts as level 0 and hides the title; level 3 stops the clip on frame 3.
    if (title <= 0) {
        mc_title->setVisible(false);
    } else {
        mc_title->setVisible(true);
        mc_title->gotoAndStop(title);
    }
    // No card draws her yet, so every poster leaves her own portrait in place.
    if (!master || !master->curCard || !master->curCard->hasCG()) {
        img = make<tkit::display::NetBitImg>();
        img->addEventListener(runtime::core::Event::COMPLETE, {this, &CharaUI::imgCompleteHandler});
        img->load(kPortrait);
    }
}

void CharaUI::imgCompleteHandler(runtime::core::Event& /*event*/)
{
    // Needs the loaded size: a 200 by 500 picture goes to -100, -500, its bottom centre on the
    // origin.
    img->setX(-img->width() / 2);
    img->setY(-img->height());
    addChildAt(img, 0);
}

void CharaUI::dispose()
{
    // A portrait still loading is not yet a child, so it is disposed of here by hand.
    if (img) {
        img->dispose();
    }
    UIComponent::dispose();
}

} // namespace mirel::panel::company
