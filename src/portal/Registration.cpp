/*
 * Registers the skin classes of the login and save-slot windows under the fixed qualified names
 * their skins are bound by.
 */
#include "portal/Registration.h"

#include "portal/device/LoginPanelUI.h"
#include "portal/device/SlotPanelUI.h"
#include "runtime/core/Registry.h"

namespace portal {

void registerClasses()
{
    using runtime::core::Registry;
    Registry::add<device::LoginPanelUI>("net.tesmo.portal.device.LoginPanelUI");
    Registry::add<device::SlotPanelUI>("net.tesmo.portal.device.SlotPanelUI");
}

} // namespace portal
