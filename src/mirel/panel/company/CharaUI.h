#pragma once
// The heroine's portrait with her title badge, as the agency and every list screen inside it show her.
// Its origin is her bottom centre; the badge sits at her shoulder, on the frame of her title level, and
// is hidden before she has a title. Portrait and badge are set once, when the screen's skin is bound.

#include "runtime/clip/MovieClip.h"
#include "runtime/core/Event.h"
#include "tkit/display/NetBitImg.h"
#include "tkit/ui/UIComponent.h"

namespace mirel::panel::company {

using runtime::core::Ref;

class CharaUI : public tkit::ui::UIComponent {
public:
    static constexpr const char* kSymbol = "ui.CharaUI";
    // Her own portrait, shown while the poster card has no picture of her of its own.
    static constexpr const char* kPortrait = "data/card/0_2.png";

    // A screen's skin binds its `ui_chara` child, an instance of kSymbol, as this one's skin.
    explicit CharaUI(Ref<runtime::display::DisplayObject> skin = nullptr);

    Ref<runtime::clip::MovieClip> mc_title;
    // The portrait, beneath the badge once it has arrived.
    Ref<tkit::display::NetBitImg> img;

    // The badge needed. Shows the title's badge and loads the portrait.
    void onSkinComplete() override;
    // Stands the arrived picture on the origin, bottom centre, under everything else.
    void imgCompleteHandler(runtime::core::Event& event);
    // A portrait still loading stops with it.
    void dispose() override;

    BOOST_DESCRIBE_CLASS(CharaUI, (UIComponent), (mc_title), (), ())
};

} // namespace mirel::panel::company
