#pragma once
// The credits screen's skin: the studio and its roles are art; only the close button is bound.

#include "tgu/ui/controller/QoLightButton.h"
#include "tkit/ui/UIComponent.h"

namespace mirel::panel::start {

using runtime::core::Ref;

class StaffPanelUI : public tkit::ui::UIComponent {
public:
    static constexpr const char* kSymbol = "ui.StaffPanelUI";

    // Always on kSymbol, whatever skin is given.
    explicit StaffPanelUI(Ref<runtime::display::DisplayObject> skin = nullptr);

    Ref<tgu::ui::controller::QoLightButton> btn_close;

    // A skin without the close button fails naming its symbol.
    void onSkinComplete() override;

    BOOST_DESCRIBE_CLASS(StaffPanelUI, (UIComponent), (btn_close), (), ())
};

} // namespace mirel::panel::start
