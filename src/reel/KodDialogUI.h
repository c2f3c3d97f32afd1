#pragma once
// The skin component of the story dialog box: the dialogue text, the name plate, an optional character
// backdrop that the stage moves into its character layer, and an optional click marker.

#include "reel/KodNameUI.h"
#include "runtime/clip/MovieClip.h"
#include "runtime/display/Sprite.h"
#include "runtime/text/TextField.h"
#include "tkit/ui/UIComponent.h"

namespace reel {

class KodDialogUI : public tkit::ui::UIComponent {
public:
    static constexpr const char* kSymbol = "ui.KodReelDialogUI";

    // Without a skin, a new instance of kSymbol.
    explicit KodDialogUI(Ref<runtime::display::DisplayObject> skin = nullptr, bool autoViewSize = true,
        double w = kDefaultSize, double h = kDefaultSize);

    Ref<runtime::text::TextField> text_content;
    Ref<KodNameUI> ui_name;
    // Optional.
    Ref<runtime::display::Sprite> mc_charabg;
    // Optional; shown while a click is awaited.
    Ref<runtime::clip::MovieClip> mc_click;
    // The plate's horizontal place in the skin: its place on the left.
    double ori_x = 0;

    // Plate background as drawn, plate at ori_x.
    void nameLeft();
    // Plate background mirrored, plate where the left-hand plate's mirror image about the middle of the box
    // lies: for a skin and a plate measured from 0, the component's width minus ori_x minus the plate's
    // width. It goes by the middles of their bounds, not their widths, because the bounds of art keep room
    // for filters on both sides alike.
    void nameRight();
    void showClick();
    void hideClick();

    // Empties both texts, takes ori_x and hides the click marker; text_content and ui_name are required.
    void onSkinComplete() override;

    BOOST_DESCRIBE_CLASS(KodDialogUI, (tkit::ui::UIComponent), (text_content, ui_name, mc_charabg, mc_click), (), ())

private:
    // The middle of the box across, in this component's coordinates: of everything in the skin but the
    // plate and the click marker, which move.
    double boxMiddle() const;
};

} // namespace reel
