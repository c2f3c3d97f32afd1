#pragma once
// A garment row of the wardrobe: the garment's thumbnail, name and popularity stars, a mark while the
// heroine wears it and, for a worn garment whose layer has a second depth, the switch between the two.
// A click asks the dressing room to put the garment on or take it off.

#include "mirel/element/ClothVo.h"
#include "mirel/view/ClothListImg.h"
#include "mirel/view/PoseMan.h"
#include "runtime/clip/MovieClip.h"
#include "runtime/text/TextField.h"
#include "tgu/ui/controller/QoLightButton.h"
#include "tkit/ui/containers/QoImgContainer.h"
#include "tkit/ui/controls/QoButton.h"
#include "tkit/ui/controls/QoListItem.h"

#include <cstdint>
#include <memory>

namespace mirel::panel::dress {

using runtime::core::Ref;

class DressListItem : public tkit::ui::controls::QoListItem {
public:
    // The thumbnail keeps this far inside its box on every side.
    static constexpr double kImgPadding = 2;

    explicit DressListItem(Ref<runtime::display::DisplayObject> skin = nullptr);

    Ref<tkit::ui::controls::QoButton> btn_sele;
    Ref<runtime::display::DisplayObject> mc_on;
    // Frame n shows n stars.
    Ref<runtime::clip::MovieClip> mc_rq;
    Ref<runtime::text::TextField> text_name;
    Ref<tgu::ui::controller::QoLightButton> btn_switch;
    Ref<tkit::ui::containers::QoImgContainer> container_img;

    // Every child is needed: a skin without one fails naming it.
    void onSkinComplete() override;
    // A garment id, a number or its decimal text: the name, the thumbnail and the stars, then the marks
    // as the figure has them. An id without a row leaves the row blank.
    void onData(const runtime::core::Value& datum) override;

    // The figure whose changes the row follows; the row refreshes now and on each of its changes.
    void setFigure(const Ref<view::PoseMan>& figure);
    // The worn mark and the layer switch as the figure has them.
    void refresh();

    // The garment shown; none while the row is empty.
    const Ref<element::ClothVo>& cloth() const { return cloth_; }

    BOOST_DESCRIBE_CLASS(DressListItem, (tkit::ui::controls::QoListItem),
        (btn_sele, mc_on, mc_rq, text_name, btn_switch, container_img), (), ())

private:
    void selectHandler();
    void switchHandler();
    // The figure's part on the garment's main layer, when the garment is worn.
    Ref<view::ClothLayer> wornPart() const;

    Ref<element::ClothVo> cloth_;
    std::weak_ptr<view::PoseMan> figure_;
};

} // namespace mirel::panel::dress
