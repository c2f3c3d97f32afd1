#pragma once
// The speaker's name plate of the story dialog box: a background and the name's text field.

#include "runtime/display/Sprite.h"
#include "runtime/text/TextField.h"
#include "tkit/ui/UIComponent.h"

namespace reel {

using runtime::core::Ref;

class KodNameUI : public tkit::ui::UIComponent {
public:
    explicit KodNameUI(Ref<runtime::display::DisplayObject> skin = nullptr, bool autoViewSize = true,
        double w = kDefaultSize, double h = kDefaultSize);

    Ref<runtime::display::Sprite> mc_bg;
    Ref<runtime::text::TextField> text_name;

    void onSkinComplete() override;

    BOOST_DESCRIBE_CLASS(KodNameUI, (tkit::ui::UIComponent), (mc_bg, text_name), (), ())
};

} // namespace reel
