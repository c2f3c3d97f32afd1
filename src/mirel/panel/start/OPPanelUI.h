#pragma once
// The opening movie's frame: the holder the movie plays in and the close button over its corner.

#include "runtime/display/Sprite.h"
#include "tgu/ui/controller/QoLightButton.h"
#include "tkit/ui/UIComponent.h"

namespace mirel::panel::start {

using runtime::core::Ref;

class OPPanelUI : public tkit::ui::UIComponent {
public:
    static constexpr const char* kSymbol = "ui.OpPanelUI";

    // Always on kSymbol, whatever skin is given.
    explicit OPPanelUI(Ref<runtime::display::DisplayObject> skin = nullptr);

    Ref<tgu::ui::controller::QoLightButton> btn_close;
    Ref<runtime::display::Sprite> container_op;

    // Both are needed: a skin without one fails naming its symbol and the child.
    void onSkinComplete() override;

    BOOST_DESCRIBE_CLASS(OPPanelUI, (UIComponent), (btn_close, container_op), (), ())
};

} // namespace mirel::panel::start
