#pragma once
// The skin of the shared waiting panel: two text lines, a progress bar and a spinner.

#include "runtime/clip/MovieClip.h"
#include "runtime/text/TextField.h"
#include "tkit/ui/UIComponent.h"
#include "tkit/ui/controls/QoBar.h"

namespace tgu {

using runtime::core::Ref;

class TGUWaitingPanelUI : public tkit::ui::UIComponent {
public:
    explicit TGUWaitingPanelUI(Ref<runtime::display::DisplayObject> skin = nullptr, bool autoViewSize = true,
        double w = kDefaultSize, double h = kDefaultSize);

    Ref<runtime::text::TextField> text_text;
    Ref<runtime::text::TextField> text_text2;
    // Hidden or shown as the skin has its child until the panel is asked for its bar.
    Ref<tkit::ui::controls::QoBar> bar_bar;
    // The spinner.
    Ref<runtime::clip::MovieClip> mc_mc;

    // Every child is needed: a skin without one fails naming its symbol and the child. The bar takes its
    // skin child's visibility.
    void onSkinComplete() override;

    BOOST_DESCRIBE_CLASS(TGUWaitingPanelUI, (UIComponent), (text_text, text_text2, bar_bar, mc_mc), (), ())
};

} // namespace tgu
