#include "mirel/panel/start/StartPanel.h"

#include "common/center/SoundCenter.h"
#include "tkit/utils/Saver.h"

namespace mirel::panel::start {

using common::center::SoundCenter;
using runtime::core::make;
using tkit::utils::Saver;

StartPanel::StartPanel() { buffMode = false; }

void StartPanel::constructed()
{
    TGUPopPanel::constructed();
    try {
        ui = make<StartPanelUI>();
    } catch (...) {
        // The resize registry would otherwise keep a screen that could not be built.
        dispose();
        throw;
    }
    addChild(ui);
    freemovie = make<tfx::utils::freemovie::FreeMovie>(kDecorations);
    freemovie->setMouseEnabled(false);
    freemovie->setMouseChildren(false);
    addChild(freemovie);
    freemovie->start();
    SoundCenter::getInstance()->bgmPlay(kMusic);
}

void StartPanel::showOut()
{
    SoundCenter::getInstance()->bgmStop();
    TGUPopPanel::showOut();
}

} // namespace mirel::panel::start
