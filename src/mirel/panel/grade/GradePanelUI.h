#pragma once
// The grading screen's skin: the stage that receives the figure, the grade badges (one frame per grade,
// 1 the best), the burst played when the count ends, the counting score, the three reward lines and the
// continue button.

#include "runtime/clip/MovieClip.h"
#include "runtime/display/Sprite.h"
#include "runtime/text/TextField.h"
#include "tgu/ui/controller/QoLightButton.h"
#include "tkit/ui/UIComponent.h"

namespace mirel::panel::grade {

using runtime::core::Ref;

class GradePanelUI : public tkit::ui::UIComponent {
public:
    static constexpr const char* kSymbol = "ui.GradePanelUI";
    static constexpr const char* kContinue = "继续";
    // The badge's frame of no grade, where it waits, so that showing any grade plays that frame's sound.
    static constexpr const char* kBadgeWait = "wait";

    // Always on kSymbol, whatever skin is given.
    explicit GradePanelUI(Ref<runtime::display::DisplayObject> skin = nullptr);

    Ref<tgu::ui::controller::QoLightButton> btn_continue;
    Ref<runtime::display::Sprite> mc_pose;
    Ref<runtime::clip::MovieClip> mc_abc;
    Ref<runtime::clip::MovieClip> mc_getLevel;
    Ref<runtime::text::TextField> text_grade;
    Ref<runtime::text::TextField> text_exp;
    Ref<runtime::text::TextField> text_money;
    Ref<runtime::text::TextField> text_ml;

    // Every child is needed: a skin without one fails naming its symbol and the child. The badges and the
    // burst hold still until the count ends; the button gets its caption.
    void onSkinComplete() override;

    BOOST_DESCRIBE_CLASS(GradePanelUI, (UIComponent),
        (btn_continue, mc_pose, mc_abc, mc_getLevel, text_grade, text_exp, text_money, text_ml), (), ())
};

} // namespace mirel::panel::grade
