#include "mirel/panel/dress/DressPanel.h"

#include "tkit/utils/core/Singleton.h"

namespace mirel::panel::dress {

using runtime::core::make;
using tkit::utils::core::Singleton;

Ref<DressPanel> DressPanel::getIns() { return Singleton::getInstanceOrCreate<DressPanel>(); }

DressPanel::DressPanel() { buffMode = false; }

void DressPanel::constructed() { TGUPopPanel::constructed(); }

void DressPanel::buildView()
{
    if (poseMan) {
        poseMan->dispose();
    }
    poseMan = make<view::PoseMan>();
}

void DressPanel::dispose() { TGUPopPanel::dispose(); }

} // namespace mirel::panel::dress
