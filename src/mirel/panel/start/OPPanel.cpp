/*
 * Plays the library's opening clip in a frame over the title screen and closes itself. The close
 * button, a click anywhere, the clip's COMPLETE event and, without a clip, the end of the show-in
 * lead to closeHandler. Closing undoes what StartPanel::movieHandler did: the decorations are
 * shown again and the paused music goes on.
 */
#include "mirel/panel/start/OPPanel.h"

#include "common/center/SoundCenter.h"
#include "common/event/PanelEvent.h"
#include "common/view/FF.h"
#include "mirel/panel/start/StartPanel.h"
#include "runtime/core/Log.h"
#include "runtime/display/MouseEvent.h"
#include "tkit/utils/Saver.h"
#include "tkit/utils/core/Singleton.h"

namespace mirel::panel::start {

using common::event::PanelEvent;
using runtime::core::Event;
using runtime::core::make;
using runtime::display::MouseEvent;

OPPanel::OPPanel() { buffMode = false; }

void OPPanel::constructed()
{
    TGUPopPanel::constructed();
    try {
        ui = make<OPPanelUI>();
    } catch (...) {
        dispose();
        throw;
    }
    addChild(ui);
    // The close button's click bubbles here too; the close runs once.
    ui->btn_close->onClick({this, &OPPanel::closeHandler});
    addEventListener(MouseEvent::CLICK, {this, &OPPanel::closeHandler});
    op = common::view::FF::getMC(kMovie);
    if (op != nullptr) {
        op->addEventListener(Event::COMPLETE, {this, &OPPanel::closeHandler});
        ui->container_op->addChild(op);
    } else {
        runtime::core::Log::error("OPPanel: the library has no {}; the opening closes at once", kMovie);
        // Closing is put off until the show-in has ended, because the panel is still being built
        // here and has not been popped yet.
        addEventListener(PanelEvent::SHOW_IN_END, {this, &OPPanel::shownHandler});
    }
    // Stored while building, so a run broken off in the middle of the movie does not start it by
    // itself next time.
    tkit::utils::Saver::saveAuto(StartPanel::kPlayedKey, true);
}

void OPPanel::shownHandler()
{
    removeEventListener(PanelEvent::SHOW_IN_END, {this, &OPPanel::shownHandler});
    closeHandler();
}

void OPPanel::closeHandler()
{
    // The flag is set before anything else happens, so when one click arrives twice, from the
    // button and by bubbling, the second call returns here.
    if (std::exchange(closed_, true)) {
        return;
    }
    removeEventListener(MouseEvent::CLICK, {this, &OPPanel::closeHandler});
    if (op != nullptr) {
        op->stop();
        op->removeEventListener(Event::COMPLETE, {this, &OPPanel::closeHandler});
    }
    // The title screen that opened the movie; asking for it must not build a new one.
    if (tkit::utils::core::Singleton::hasIns<StartPanel>()) {
        if (const auto& decorations = StartPanel::getIns()->freemovie) {
            decorations->setVisible(true);
        }
    }
    common::center::SoundCenter::getInstance()->bgmContinue();
    showOutAndRemove();
}

} // namespace mirel::panel::start
