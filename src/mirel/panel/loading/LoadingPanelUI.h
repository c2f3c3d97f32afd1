#pragma once
// The loading screen's skin: the progress bar and the progress line.

#include "runtime/text/TextField.h"
#include "tkit/ui/UIComponent.h"
#include "tkit/ui/controls/QoBar.h"

namespace mirel::panel::loading {

using runtime::core::Ref;

class LoadingPanelUI : public tkit::ui::UIComponent {
public:
    static constexpr const char* kSymbol = "ui.LoadingPanelUI";

    // Always on kSymbol, whatever skin is given; a library without it is a SkinError naming it.
    explicit LoadingPanelUI(Ref<runtime::display::DisplayObject> skin = nullptr);

    Ref<tkit::ui::controls::QoBar> bar_loading;
    Ref<runtime::text::TextField> text_loading;

    // Both children are needed: a skin without one fails naming its symbol and the child.
    void onSkinComplete() override;

    BOOST_DESCRIBE_CLASS(LoadingPanelUI, (UIComponent), (bar_loading, text_loading), (), ())
};

} // namespace mirel::panel::loading
