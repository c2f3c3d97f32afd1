#pragma once
// A garment row of the shop: the garment's thumbnail, name, popularity stars and price, and the buy
// button, greyed and deaf while the player's coins fall short of the price. The row follows every change
// of the player's values, and a confirmed purchase leaves it as a bubbling "BUY" event with the
// garment's id, which the shop carries out.

#include "mirel/element/ClothVo.h"
#include "mirel/view/ClothListImg.h"
#include "runtime/clip/MovieClip.h"
#include "runtime/text/TextField.h"
#include "tgu/ui/controller/QoLightButton.h"
#include "tkit/ui/containers/QoImgContainer.h"
#include "tkit/ui/controls/QoListItem.h"

#include <string_view>

namespace mirel::panel::mall {

using runtime::core::Ref;

class MallListItem : public tkit::ui::controls::QoListItem {
public:
    static constexpr std::string_view BUY = "BUY";
    // The thumbnail keeps this far inside its box on every side.
    static constexpr double kImgPadding = 2;

    static constexpr const char* kBuyTitle = "购买商品";
    static constexpr const char* kNoCoins = "没有足够的金币。";

    explicit MallListItem(Ref<runtime::display::DisplayObject> skin = nullptr);

    Ref<runtime::text::TextField> text_name;
    Ref<runtime::text::TextField> text_money;
    // Frame n shows n stars.
    Ref<runtime::clip::MovieClip> mc_rq;
    Ref<tkit::ui::containers::QoImgContainer> container_img;
    Ref<tgu::ui::controller::QoLightButton> btn_buy;

    // Every child is needed: a skin without one fails naming it. From here on the row follows the
    // player's values.
    void onSkinComplete() override;
    // A garment id: name, price, stars, thumbnail and the coin test. An id without a row leaves the row
    // blank with its button deaf.
    void onData(const runtime::core::Value& datum) override;
    // The coin test: the buy button takes input while the coins reach the price, and is greyed (once,
    // however often the test runs) and deaf while they do not.
    void refresh();

    // The dialog's text: the price bold in the coin colour, the name bold.
    static std::string confirmText(const element::ClothVo& cloth);

    // The garment shown; none while the row is empty.
    const Ref<element::ClothVo>& cloth() const { return cloth_; }

    // Ends the row's following of the player's values, then the base dispose.
    void dispose() override;

    BOOST_DESCRIBE_CLASS(
        MallListItem, (tkit::ui::controls::QoListItem), (text_name, text_money, mc_rq, container_img, btn_buy), (), ())

private:
    void roleChangeHandler(runtime::core::Event& event);
    void buyHandler();
    void sendBuy();

    Ref<element::ClothVo> cloth_;
};

} // namespace mirel::panel::mall
