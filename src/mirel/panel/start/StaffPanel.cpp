/*
 * Shows the credits skin and swaps it for the title screen on close: the credits begin to leave
 * first, then StartPanel::getIns supplies the screen to pop, creating one when none exists.
 */
#include "mirel/panel/start/StaffPanel.h"

#include "common/center/PopCenter.h"
#include "mirel/panel/start/StartPanel.h"

namespace mirel::panel::start {

using runtime::core::make;

StaffPanel::StaffPanel() { buffMode = false; }

void StaffPanel::constructed()
{
    TGUPopPanel::constructed();
    try {
        ui = make<StaffPanelUI>();
    } catch (...) {
        dispose();
        throw;
    }
    addChild(ui);
    ui->btn_close->onClick({this, &StaffPanel::closeHandler});
}

void StaffPanel::closeHandler()
{
    showOut();
    common::center::PopCenter::POP(StartPanel::getIns());
}

} // namespace mirel::panel::start
