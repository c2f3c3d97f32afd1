/*
 * Checks the title skin's children, hides the update notice and wires its two buttons. showUpdate
 * and hideUpdate each start a half-second fade held in t and stop the running one first, so that
 * quick presses do not leave two fades pulling on the same alpha.
 */
#include "mirel/panel/start/StartPanelUI.h"

#include "common/view/LibrarySkin.h"
#include "tkit/utils/Saver.h"

namespace mirel::panel::start {

using runtime::tween::Tween;
using tkit::utils::Saver;

StartPanelUI::StartPanelUI(Ref<runtime::display::DisplayObject> skin)
    : UIComponent(skin != nullptr ? std::move(skin) : common::view::LibrarySkin::create(kSymbol, "the title screen"))
{
}

void StartPanelUI::onSkinComplete()
{
    requireChild(btn_start != nullptr, "btn_start");
    requireChild(btn_staff != nullptr, "btn_staff");
    requireChild(btn_movie != nullptr, "btn_movie");
    requireChild(mc_update != nullptr, "mc_update");
    requireChild(btn_update != nullptr, "btn_update");
    requireChild(btn_updateShow != nullptr, "btn_updateShow");
    requireChild(mc_xsyp != nullptr, "mc_xsyp");
    mc_update->setAlpha(0);
    mc_update->setVisible(false);
    btn_update->setVisible(false);
    // The key is saved as the notice comes up, not when it is closed, so an unclosed notice still
    // counts as shown.
    if (Saver::getAuto(kUpdateKey) != runtime::core::Value(true)) {
        Saver::saveAuto(kUpdateKey, true);
        showUpdate();
    }
    btn_update->onClick({this, &StartPanelUI::hideUpdate});
    btn_updateShow->onClick({this, &StartPanelUI::showUpdate});
}

void StartPanelUI::showUpdate()
{
    stopFade();
    // Made visible before the fade, since raising alpha on a hidden clip would show nothing.
    mc_update->setVisible(true);
    t = Tween::to(mc_update, kNoticeFade, {{"alpha", 1}});
    btn_update->setVisible(true);
}

void StartPanelUI::hideUpdate()
{
    stopFade();
    t = Tween::to(
        mc_update, kNoticeFade, {{"alpha", 0}}, Tween::Options().onComplete({this, &StartPanelUI::hiddenHandler}));
    btn_update->setVisible(false);
}

void StartPanelUI::stopFade()
{
    if (t != nullptr) {
        t->kill();
        t = nullptr;
    }
}

void StartPanelUI::hiddenHandler()
{
    // Reached at the end of a fade-out. A showUpdate in between kills that tween first, so the
    // notice is not hidden while it fades back in.
    t = nullptr;
    mc_update->setVisible(false);
}

} // namespace mirel::panel::start
