/*
 * Builds the option group by probing the skin for numbered children, wrapping each in a lit button
 * whose click goes to the group's handler, and giving each option its number as value.
 */
#include "tgu/ui/controller/QoLightSwitch.h"

#include "runtime/display/MouseEvent.h"
#include "tgu/ui/controller/QoLightButton.h"

#include <string>

namespace tgu::ui::controller {

using runtime::core::Value;

namespace {
constexpr std::string_view kButtonPrefix = "btn_";
} // namespace

QoLightSwitch::QoLightSwitch(Ref<DisplayObject> skin, bool autoViewSize, double w, double h)
    : QoSwitch(std::move(skin), autoViewSize, w, h)
{
}

void QoLightSwitch::onSkinComplete()
{
    auto container = skinAsContainer();
    if (!container) {
        return;
    }
    // Numbers must run without a gap: with btn_1, btn_2 and btn_4 the loop ends at 3 and btn_4
    // stays unwrapped.
    for (int n = 1;; ++n) {
        auto child = container->getChildByName(std::string(kButtonPrefix) + std::to_string(n));
        if (!child) {
            break;
        }
        auto button = runtime::core::make<QoLightButton>(child);
        button->addEventListener(runtime::display::MouseEvent::CLICK, {this, &QoSwitch::clickHandler});
        buttons.push_back(button);
        setValue(n, Value(n));
    }
}

} // namespace tgu::ui::controller
