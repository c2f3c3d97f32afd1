/*
 * Rewrites class names in the stepper's child map so that its buttons are built as lit ones.
 */
#include "tgu/ui/controller/QoLightListStepper.h"

namespace tgu::ui::controller {

using runtime::core::Value;

QoLightListStepper::QoLightListStepper(Ref<DisplayObject> skin)
    : QoListStepper(std::move(skin))
{
}

void QoLightListStepper::hackUiMap(Value& map)
{
    if (!map.isObject()) {
        return;
    }
    for (const char* name : {"btn_next", "btn_pre"}) {
        // Only names already in the map are retyped; none is added.
        if (map.asObject().has(name)) {
            map.asObject().set(name, Value(kLightButton));
        }
    }
}

} // namespace tgu::ui::controller
