#pragma once
// The story log's skin: the window, the log's text field, its scroll bar and the close button.

#include "runtime/text/TextField.h"
#include "tkit/ui/UIComponent.h"
#include "tkit/ui/controls/QoButton.h"
#include "tkit/ui/controls/QoSliderBar.h"

namespace mirel::panel::review {

using runtime::core::Ref;

class ReviewPanelUI : public tkit::ui::UIComponent {
public:
    static constexpr const char* kSymbol = "ui.ReviewPanelUI";

    // Always on kSymbol, whatever skin is given.
    explicit ReviewPanelUI(Ref<runtime::display::DisplayObject> skin = nullptr);

    Ref<runtime::text::TextField> text_text;
    Ref<tkit::ui::controls::QoSliderBar> slider_text;
    Ref<tkit::ui::controls::QoButton> btn_close;

    // All three are needed: a skin without one fails naming its symbol and the child. The field scrolls
    // by the wheel, and the bar is bound to it as it comes, empty.
    void onSkinComplete() override;

    BOOST_DESCRIBE_CLASS(ReviewPanelUI, (UIComponent), (text_text, slider_text, btn_close), (), ())
};

} // namespace mirel::panel::review
