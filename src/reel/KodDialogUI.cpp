/*
 * Supplies the story dialog box with its skin and puts the name plate on the left or right side.
 * onSkinComplete has to run before nameLeft and nameRight, because both place the plate from the
 * ori_x it records. They never start from the plate's current x, so repeating or alternating the
 * calls does not make it drift.
 */
#include "reel/KodDialogUI.h"

#include "common/view/LibrarySkin.h"
#include "runtime/display/DisplayObjectContainer.h"

#include <cmath>
#include <string>

namespace reel {

namespace {

Ref<runtime::display::DisplayObject> skinOrSymbol(Ref<runtime::display::DisplayObject> skin)
{
    if (skin) {
        return skin;
    }
    return common::view::LibrarySkin::create(KodDialogUI::kSymbol, "the story dialog box");
}

// Mirrors the plate's background about its own middle, so that it covers the same area either way.
void mirrorInPlace(runtime::display::DisplayObject& bg, bool mirrored)
{
    // The sign of scaleX records the current side, so asking for the same side twice shifts
    // nothing. With own bounds 0 to 100, scale 1 and x 10, mirroring gives x 110 and scale -1,
    // which again covers 10 to 110.
    if ((bg.scaleX() < 0) == mirrored) {
        return;
    }
    const double scale = std::abs(bg.scaleX());
    const runtime::geom::Rectangle own = bg.getBounds(&bg);
    const double shift = scale * (own.left() + own.right());
    bg.setX(bg.x() + (mirrored ? shift : -shift));
    bg.setScaleX(mirrored ? -scale : scale);
}

} // namespace

KodDialogUI::KodDialogUI(Ref<runtime::display::DisplayObject> skin, bool autoViewSize, double w, double h)
    : UIComponent(skinOrSymbol(std::move(skin)), autoViewSize, w, h)
{
}

void KodDialogUI::onSkinComplete()
{
    requireChild(text_content != nullptr, "text_content");
    requireChild(ui_name != nullptr, "ui_name");
    text_content->setText("");
    ui_name->text_name->setText("");
    // Taken while the plate still stands where the skin puts it; after a nameRight this would
    // record the right-hand place.
    ori_x = ui_name->x();
    hideClick();
}

void KodDialogUI::nameLeft()
{
    mirrorInPlace(*ui_name->mc_bg, false);
    ui_name->setX(ori_x);
}

void KodDialogUI::nameRight()
{
    mirrorInPlace(*ui_name->mc_bg, true);
    const runtime::geom::Rectangle plate = ui_name->getBounds(ui_name.get());
    // With a box from 0 to 800, ori_x 40 and an unscaled plate from 0 to 200, x becomes 800 - 40 -
    // 200 = 560.
    ui_name->setX(2 * boxMiddle() - ori_x - (plate.left() + plate.right()));
}

double KodDialogUI::boxMiddle() const
{
    runtime::geom::Rectangle box;
    if (const Ref<runtime::display::DisplayObjectContainer> skin = skinAsContainer()) {
        for (int index = 0; index < skin->numChildren(); ++index) {
            const Ref<runtime::display::DisplayObject>& child = skin->getChildAt(index);
            if (child != ui_name && child != mc_click) {
                box = box.unite(child->getBounds(this));
            }
        }
    }
    // The box is empty when the skin is no container or holds nothing but plate and marker.
    return box.isEmpty() ? width() / 2 : (box.left() + box.right()) / 2;
}

void KodDialogUI::showClick()
{
    if (mc_click) {
        mc_click->setVisible(true);
        mc_click->play();
    }
}

void KodDialogUI::hideClick()
{
    if (mc_click) {
        mc_click->setVisible(false);
        mc_click->stop();
    }
}

} // namespace reel
