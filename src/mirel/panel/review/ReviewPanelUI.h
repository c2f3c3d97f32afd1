#pragma once
// The story log's skin: the window, the list of lines, its scroll bar and the close button.

#include "tgu/ui/controller/QoLightButton.h"
#include "tkit/ui/UIComponent.h"
#include "tkit/ui/controls/QoSliderBar.h"
#include "tkit/ui/controls/QoSliderList.h"

namespace mirel::panel::review {

using runtime::core::Ref;

class ReviewPanelUI : public tkit::ui::UIComponent {
public:
    static constexpr const char* kSymbol = "ui.ReviewPanelUI";

    // Always on kSymbol, whatever skin is given.
    explicit ReviewPanelUI(Ref<runtime::display::DisplayObject> skin = nullptr);

    Ref<tkit::ui::controls::QoSliderList> list_log;
    Ref<tkit::ui::controls::QoSliderBar> slider_text;
    Ref<tgu::ui::controller::QoLightButton> btn_close;

    // All three are needed: a skin without one fails naming its symbol and the child.
    void onSkinComplete() override;

    BOOST_DESCRIBE_CLASS(ReviewPanelUI, (UIComponent), (list_log, slider_text, btn_close), (), ())
};

} // namespace mirel::panel::review
