/*
 * Ties each button to one lighter shared by the whole process: the skin step hands the button
 * over, and disabling clears the colour the lighter may have left.
 */
#include "tgu/ui/controller/QoLightButton.h"

#include "tkit/utils/Colorator.h"

namespace tgu::ui::controller {

QoLightButton::QoLightButton(Ref<DisplayObject> skin, bool autoViewSize, double w, double h)
    : QoButton(std::move(skin), autoViewSize, w, h)
{
}

const Ref<common::utils::TouchLighter>& QoLightButton::btnTouchLight()
{
    static const Ref<common::utils::TouchLighter> lighter = runtime::core::make<common::utils::TouchLighter>();
    return lighter;
}

void QoLightButton::onSkinComplete()
{
    QoButton::onSkinComplete();
    btnTouchLight()->setDisplay(*this);
}

void QoLightButton::setEnabled(bool value)
{
    // The base runs first because enabled() is read below to decide whether to clear.
    QoButton::setEnabled(value);
    const auto& light = *btnTouchLight();
    // Brightening is recognised by value, so a tint equal to either lighter transform is cleared
    // too.
    const auto& shown = colorTransform();
    // Only the lighter's own brightening: a tint the game gave the button stays.
    if (!enabled() && (shown == light.hoverTransform() || shown == light.pressTransform())) {
        setColorTransform(tkit::utils::Colorator::emptyColorTrans());
    }
}

} // namespace tgu::ui::controller
