#include "mirel/panel/setting/SettingPanel.h"

#include "common/center/SoundCenter.h"
#include "common/view/alert/Alert.h"
#include "mirel/net/NetCenter.h"
#include "mirel/panel/main/MainPanel.h"
#include "mirel/panel/setting/SoundSwitches.h"
#include "runtime/core/Log.h"

#include <exception>

namespace mirel::panel::setting {

using common::center::SoundCenter;
using common::view::alert::Alert;
using runtime::core::make;

SettingPanel::SettingPanel() { buffMode = false; }

void SettingPanel::constructed()
{
    TGUPopPanel::constructed();
    try {
        ui = make<SettingPanelUI>();
    } catch (...) {
        dispose();
        throw;
    }
    addChild(ui);
    oriPlay = SoundSwitches::stored(SoundSwitches::kMusicKey);
    ui->btn_bgm->setSelected(oriPlay);
    ui->btn_effect->setSelected(SoundSwitches::stored(SoundSwitches::kEffectKey));
    ui->btn_bgm->onClick({this, &SettingPanel::bgmHandler});
    ui->btn_effect->onClick({this, &SettingPanel::effectHandler});
    ui->btn_reset->onClick({this, &SettingPanel::resetHandler});
    ui->btn_close->onClick({this, &SettingPanel::closeHandler});
}

void SettingPanel::bgmHandler()
{
    const bool on = !ui->btn_bgm->selected();
    ui->btn_bgm->setSelected(on);
    SoundSwitches::setMusic(on);
    if (on) {
        musicOn();
    } else {
        // Whatever plays now stops, even music that was not this run's to resume.
        SoundCenter::getInstance()->bgmPause();
    }
}

void SettingPanel::musicOn()
{
    const auto sound = SoundCenter::getInstance();
    if (oriPlay) {
        sound->bgmContinue();
        if (sound->bgmIsPlaying()) {
            return;
        }
        // Nothing was paused to resume: the music is started, as if it had never played.
    }
    oriPlay = true;
    // The hub's music, by the path that the hub starts it with, so that a screen starting it afterwards
    // finds it current and lets it play on. It starts from its beginning even where it is the current
    // music, paused, which a plain start would leave paused.
    sound->bgmPlay(main::MainPanel::kMusic, nullptr, true);
}

void SettingPanel::effectHandler()
{
    const bool on = !ui->btn_effect->selected();
    ui->btn_effect->setSelected(on);
    SoundSwitches::setEffects(on);
}

void SettingPanel::resetHandler()
{
    Alert::yesno(kWipeTitle, kWipeText, {this, &SettingPanel::wipe}, nullptr, kWipeYes, kWipeNo);
}

void SettingPanel::wipe() { net::NetCenter::getIns()->remove(); }

void SettingPanel::closeHandler()
{
    try {
        SoundSwitches::store(SoundSwitches::kEffectKey, ui->btn_effect->selected());
        SoundSwitches::store(SoundSwitches::kMusicKey, ui->btn_bgm->selected());
    } catch (const std::exception& error) {
        // The switches hold for this run; the player is not kept in the dialog for a storage fault.
        runtime::core::Log::error("SettingPanel: the sound switches could not be stored: {}", error.what());
    }
    showOut();
}

} // namespace mirel::panel::setting
