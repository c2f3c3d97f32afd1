#pragma once
// The skin component of the dialogs: a confirm button, an optional cancel button, a title and a content.

#include "runtime/text/TextField.h"
#include "tkit/ui/UIComponent.h"
#include "tkit/ui/controls/QoButton.h"

namespace common::view::alert {

using runtime::core::Ref;

class YesNoPanelUI : public tkit::ui::UIComponent {
public:
    explicit YesNoPanelUI(Ref<runtime::display::DisplayObject> skin = nullptr, bool autoViewSize = true,
        double w = kDefaultSize, double h = kDefaultSize);

    Ref<tkit::ui::controls::QoButton> btn_yes;
    // Absent from the one-button skin.
    Ref<tkit::ui::controls::QoButton> btn_no;
    Ref<runtime::text::TextField> text_title;
    Ref<runtime::text::TextField> text_content;

    // A skin without btn_yes is a SkinError naming the symbol and the child.
    void onSkinComplete() override;

    BOOST_DESCRIBE_CLASS(YesNoPanelUI, (tkit::ui::UIComponent), (btn_yes, btn_no, text_title, text_content), (), ())
};

} // namespace common::view::alert
