#pragma once
// An option group whose numbered buttons are lit buttons.

#include "tkit/ui/controls/QoSwitch.h"

namespace tgu::ui::controller {

using runtime::core::Ref;
using runtime::display::DisplayObject;

class QoLightSwitch : public tkit::ui::controls::QoSwitch {
public:
    explicit QoLightSwitch(
        Ref<DisplayObject> skin = nullptr, bool autoViewSize = true, double w = kDefaultSize, double h = kDefaultSize);

    // Builds a lit button over each of btn_1, btn_2 … up to the first missing number; the group listens
    // for their clicks, whatever the input mode of buttons.
    void onSkinComplete() override;

    BOOST_DESCRIBE_CLASS(QoLightSwitch, (tkit::ui::controls::QoSwitch), (), (), ())
};

} // namespace tgu::ui::controller
