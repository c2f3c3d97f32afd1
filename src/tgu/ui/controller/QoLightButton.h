#pragma once
// A button that brightens while the pointer is over it and more while it is pressed; every lit button
// shares one touch lighter.

#include "common/utils/TouchLighter.h"
#include "tkit/ui/controls/QoButton.h"

namespace tgu::ui::controller {

using runtime::core::Ref;
using runtime::display::DisplayObject;

class QoLightButton : public tkit::ui::controls::QoButton {
public:
    explicit QoLightButton(
        Ref<DisplayObject> skin = nullptr, bool autoViewSize = true, double w = kDefaultSize, double h = kDefaultSize);

    // The one lighter of every lit button, at the lighter's default strengths; built on first use.
    static const Ref<common::utils::TouchLighter>& btnTouchLight();

    // The button's own binding, then the shared lighter takes the button.
    void onSkinComplete() override;
    // A button that turns disabled drops the lighter's brightening: the pointer may rest on it long after.
    void setEnabled(bool value) override;

    BOOST_DESCRIBE_CLASS(QoLightButton, (tkit::ui::controls::QoButton), (), (), ())
};

} // namespace tgu::ui::controller
