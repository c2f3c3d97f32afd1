/*
 * Moves the dressing room between its two layouts by tweening three containers and fading a second
 * backdrop. onSkinComplete checks the children and places everything for "show"; after that
 * dressMode and showMode change status, each returning at once unless the other layout is current.
 * status changes when a slide starts, not when it ends, so a click during a slide can already turn
 * it round.
 */
#include "mirel/panel/dress/DressPanelUI.h"

#include "common/view/FF.h"
#include "common/view/LibrarySkin.h"
#include "runtime/tween/Tween.h"
#include "tkit/event/MobiEvent.h"

namespace mirel::panel::dress {

using runtime::tween::Tween;

DressPanelUI::DressPanelUI(Ref<runtime::display::DisplayObject> /*skin*/)
    : UIComponent(common::view::LibrarySkin::create(kSymbol, "the dressing room"))
{
}

void DressPanelUI::onSkinComplete()
{
    requireChild(btn_yes != nullptr, "btn_yes");
    requireChild(btn_reset != nullptr, "btn_reset");
    requireChild(btn_drop != nullptr, "btn_drop");
    requireChild(btn_close != nullptr, "btn_close");
    requireChild(btn_tip != nullptr, "btn_tip");
    requireChild(btn_review != nullptr, "btn_review");
    requireChild(ui_box != nullptr, "ui_box");
    requireChild(ui_tip != nullptr, "ui_tip");
    requireChild(mc_chara != nullptr, "mc_chara");
    requireChild(mc_bg != nullptr, "mc_bg");
    ui_tip->setVisible(false);
    bg2 = common::view::FF::getBM(kBg2Symbol, "auto", true);
    bg2->setVisible(false);
    bg2->setAlpha(0);
    mc_bg->addChild(bg2);
    mc_bg->setX(arrShow[0]);
    mc_chara->setX(arrShow[1]);
    ui_box->setX(arrShow[2]);
    ui_box->switch_left->addEventListener(tkit::event::MobiEvent::CLICK(), {this, &DressPanelUI::leftSelectHandler});
    ui_box->btn_close->onClick({this, &DressPanelUI::showMode});
}

// Entries go by position: mc_bg, mc_chara, ui_box. From show to dress the first two both move 200
// left (0 to -200, 154 to -46), so the heroine keeps her place in the room, while the wardrobe
// comes in by 425.
void DressPanelUI::slideTo(const Layout& layout)
{
    Tween::to(mc_bg, showtime, {{"x", layout[0]}});
    Tween::to(mc_chara, showtime, {{"x", layout[1]}});
    Tween::to(ui_box, showtime, {{"x", layout[2]}});
}

void DressPanelUI::dressMode()
{
    if (status != kShow) {
        return;
    }
    status = kDress;
    slideTo(arrDress);
    bg2->setVisible(true);
    Tween::to(bg2, showtime, {{"alpha", 1}});
}

void DressPanelUI::showMode()
{
    if (status != kDress) {
        return;
    }
    status = kShow;
    slideTo(arrShow);
    // The backdrop is hidden only once its fade has ended; hiding it here would cut the fade off.
    Tween::to(bg2, showtime, {{"alpha", 0}}, Tween::Options().onComplete({this, &DressPanelUI::bg2Hidden}));
}

void DressPanelUI::bg2Hidden()
{
    // A dress layout begun during the fade keeps its backdrop.
    if (status == kShow) {
        bg2->setVisible(false);
    }
}

void DressPanelUI::leftSelectHandler()
{
    if (status == kShow) {
        dressMode();
    }
}

} // namespace mirel::panel::dress
