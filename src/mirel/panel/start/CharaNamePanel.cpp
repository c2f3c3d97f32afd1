/*
 * Puts up the name input with a random name already in the field and carries the confirm through
 * to the player's record. yesHandler accepts at once in local mode or asks the portal, and both
 * ways meet in checkComplete. An accepted name is written first, then the panel leaves, then
 * onComplete runs.
 */
#include "mirel/panel/start/CharaNamePanel.h"

#include "common/center/PopCenter.h"
#include "common/view/alert/Alert.h"
#include "mirel/Game.h"
#include "mirel/data/Table.h"
#include "mirel/element/MasterVo.h"
#include "mirel/net/NetCenter.h"
#include "tgu/TGUWaitingPanel.h"
#include "tkit/utils/Random.h"

#include <memory>
#include <utility>

namespace mirel::panel::start {

using common::view::alert::Alert;
using runtime::core::make;
using tkit::utils::Random;

CharaNamePanel::CharaNamePanel() { buffMode = false; }

void CharaNamePanel::constructed()
{
    TGUPopPanel::constructed();
    try {
        ui = make<CharaNamePanelUI>();
    } catch (...) {
        // The base is already set up at this point, so it is taken down before the error goes on
        // to the caller.
        dispose();
        throw;
    }
    addChild(ui);
    ui->btn_random->setTip(kRandomTip);
    ui->btn_random->onClick({this, &CharaNamePanel::randomHandler});
    ui->btn_yes->onClick({this, &CharaNamePanel::yesHandler});
    randomHandler();
}

std::string CharaNamePanel::randomName()
{
    const auto& settings = data::Table::settings2();
    // A list that yields no element adds an empty half, so the name can be one half alone or
    // empty.
    return Random::element(settings.random_firstname.get()).value_or("") +
        Random::element(settings.random_lastname.get()).value_or("");
}

void CharaNamePanel::randomHandler() { ui->text_name->setText(randomName()); }

void CharaNamePanel::yesHandler()
{
    if (checking_) {
        return;
    }
    if (ui->text_name->text().empty()) {
        Alert::showMsg(kEmpty);
        randomHandler();
        return;
    }
    if (data::Table::settings2().api_mode.get() == net::NetCenter::LOCAL) {
        checkComplete(true);
        return;
    }
    checking_ = true;
    common::center::PopCenter::POP(tgu::TGUWaitingPanel::getIns()->setPanel(kChecking));
    // Held weakly, so that an answer arriving after the panel is gone is dropped instead of
    // keeping it alive.
    const std::weak_ptr<CharaNamePanel> weak = self<CharaNamePanel>();
    net::NetCenter::getIns()->checkWords(ui->text_name->text(), [weak](bool accepted) {
        if (const auto panel = weak.lock()) {
            panel->checkComplete(accepted);
        }
    });
}

void CharaNamePanel::checkComplete(bool accepted)
{
    // Reads and clears the flag in one step: the waiting panel is taken down only when the portal
    // was asked, and after a refusal the next confirm works again.
    if (std::exchange(checking_, false)) {
        tgu::TGUWaitingPanel::getIns()->showOut();
    }
    if (!accepted) {
        Alert::yes(kRefusedTitle, kRefused);
        return;
    }
    Game::currentMaster()->name = ui->text_name->text();
    // Kept through the completion: leaving forgets the screen.
    const Ref<CharaNamePanel> keep = self<CharaNamePanel>();
    showOut();
    if (onComplete) {
        onComplete();
    }
}

} // namespace mirel::panel::start
