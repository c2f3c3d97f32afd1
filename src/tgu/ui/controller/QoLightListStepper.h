#pragma once
// A list stepper whose next button, and a previous button named btn_pre, are lit buttons.

#include "tkit/ui/controls/QoListStepper.h"

namespace tgu::ui::controller {

using runtime::core::Ref;
using runtime::display::DisplayObject;

class QoLightListStepper : public tkit::ui::controls::QoListStepper {
public:
    static constexpr const char* kLightButton = "net.tesmo.tgu.ui.controller.QoLightButton";

    explicit QoLightListStepper(Ref<DisplayObject> skin = nullptr);

    // Retypes btn_next and btn_pre to the lit button; a previous button named btn_prev stays plain.
    void hackUiMap(runtime::core::Value& map) override;

    BOOST_DESCRIBE_CLASS(QoLightListStepper, (tkit::ui::controls::QoListStepper), (), (), ())
};

} // namespace tgu::ui::controller
