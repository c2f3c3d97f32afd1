/*
 * Ties the panel's centring to the stage driver's registry: construction adds an entry of object
 * and method, and disposal takes the same pair out again.
 */
#include "common/view/panel/BasePopPanel.h"

#include "common/driver/StageDriver.h"
#include "common/utils/StageLocator.h"
#include "runtime/display/Stage.h"

namespace common::view::panel {

using common::driver::StageDriver;

void BasePopPanel::constructed()
{
    BasePanel::constructed();
    StageDriver::getInstance()->regist({this, &BasePopPanel::stageResizeAndKeepInCenter});
}

void BasePopPanel::stageResizeAndKeepInCenter() { utils::StageLocator::setSide(*this); }

void BasePopPanel::dispose()
{
    // Holds a reference until the method returns, because leaving the registry or the base
    // disposal may release the last other one.
    const Ref<Object> keep = self();
    if (auto* onStage = stage()) {
        onStage->setFocus(nullptr);
    }
    StageDriver::getInstance()->remove({this, &BasePopPanel::stageResizeAndKeepInCenter});
    BasePanel::dispose();
}

} // namespace common::view::panel
