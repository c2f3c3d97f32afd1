#pragma once
// The dressing room's skin: the room behind, the stage the heroine stands on, the wardrobe box, the hint
// box and the room's buttons. It has two layouts: "show", the heroine in the middle and the wardrobe
// pushed off to the right, and "dress", the room slid left with the wardrobe beside her and a second,
// softer backdrop faded in. A tab click slides into "dress"; the wardrobe's close button slides back.

#include "mirel/panel/dress/DressBoxUI.h"
#include "mirel/panel/dress/TaskTipUI.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Sprite.h"
#include "tgu/ui/controller/QoLightButton.h"
#include "tkit/ui/UIComponent.h"

#include <array>
#include <string>
#include <string_view>

namespace mirel::panel::dress {

using runtime::core::Ref;

class DressPanelUI : public tkit::ui::UIComponent {
public:
    static constexpr const char* kSymbol = "ui.DressPanelUI";
    static constexpr std::string_view kBg2Symbol = "ui.bg2";
    static constexpr std::string_view kShow = "show";
    static constexpr std::string_view kDress = "dress";
    // The x of mc_bg, mc_chara and ui_box in each layout.
    using Layout = std::array<double, 3>;
    static constexpr Layout arrShow = {0, 154, 730};
    static constexpr Layout arrDress = {-200, -46, 305};

    // Always on kSymbol, whatever skin is given.
    explicit DressPanelUI(Ref<runtime::display::DisplayObject> skin = nullptr);

    Ref<tgu::ui::controller::QoLightButton> btn_yes;
    Ref<tgu::ui::controller::QoLightButton> btn_reset;
    Ref<tgu::ui::controller::QoLightButton> btn_drop;
    Ref<tgu::ui::controller::QoLightButton> btn_close;
    Ref<tgu::ui::controller::QoLightButton> btn_tip;
    Ref<tgu::ui::controller::QoLightButton> btn_review;
    Ref<DressBoxUI> ui_box;
    Ref<TaskTipUI> ui_tip;
    Ref<runtime::display::Sprite> mc_chara;
    Ref<runtime::display::Sprite> mc_bg;
    // The second backdrop, inside mc_bg; hidden and clear in the show layout.
    Ref<runtime::display::Bitmap> bg2;

    std::string status{kShow};
    // Seconds of a layout change.
    double showtime = 0.7;

    // Every child is needed: a skin without one fails naming it. Hides the hint box, makes bg2, puts the
    // three movers at the show positions and listens to the wardrobe's tabs and close button.
    void onSkinComplete() override;

    // From "dress" only: slides back to the show positions as bg2 fades out.
    void showMode();
    // From "show" only: slides to the dress positions as bg2 fades in.
    void dressMode();
    // A click on the wardrobe's tabs: into the dress layout.
    void leftSelectHandler();

    BOOST_DESCRIBE_CLASS(DressPanelUI, (UIComponent),
        (btn_yes, btn_reset, btn_drop, btn_close, btn_tip, btn_review, ui_box, ui_tip, mc_chara, mc_bg), (), ())

private:
    void slideTo(const Layout& layout);
    void bg2Hidden();
};

} // namespace mirel::panel::dress
