#pragma once
// The player status bar: coins, premium coins, experience with its bar, charm, level and the poster
// card's picture, with the buttons of the coin exchange, the top-up, the settings and the card library.
// There is one, built with the hub street's skin; every full screen reached from the street carries it on
// top of its own display. It refreshes on every "ROLE_INFO_CHANGE".

#include "runtime/core/Event.h"
#include "runtime/text/TextField.h"
#include "tgu/ui/controller/QoLightButton.h"
#include "tkit/ui/UIComponent.h"
#include "tkit/ui/containers/QoImgContainer.h"
#include "tkit/ui/controls/QoBar.h"
#include "tkit/ui/controls/QoButton.h"

#include <string>

namespace mirel::element {
class MasterVo;
}

namespace mirel::panel::main {

using runtime::core::Ref;

class RoleInfoUI : public tkit::ui::UIComponent {
public:
    static constexpr const char* kExchangeTip = "换取金币";
    static constexpr const char* kTopUpTip = "充值M币";
    static constexpr const char* kCardTip = "卡牌库";
    static constexpr const char* kTopUpTitle = "提示";
    static constexpr const char* kTopUpText = "施工中";
    static constexpr const char* kLevelPrefix = "等级 ";

    explicit RoleInfoUI(Ref<runtime::display::DisplayObject> skin = nullptr);

    Ref<runtime::text::TextField> text_money1;
    Ref<runtime::text::TextField> text_money2;
    Ref<runtime::text::TextField> text_exp;
    Ref<tkit::ui::controls::QoBar> bar_exp;
    Ref<runtime::text::TextField> text_ml;
    Ref<runtime::text::TextField> text_level;
    Ref<tkit::ui::containers::QoImgContainer> container_img;
    Ref<tgu::ui::controller::QoLightButton> btn_add1;
    Ref<tgu::ui::controller::QoLightButton> btn_add2;
    Ref<tgu::ui::controller::QoLightButton> btn_setting;
    Ref<tkit::ui::controls::QoButton> btn_card;

    // Every child is needed. Tips, a first update, the buttons, and the subscription to the bus.
    void onSkinComplete() override;
    // Shows the current player record.
    void update();

    // "data/card/<poster card id>_1.png", or "data/card/0_1.png" without a poster card.
    static std::string posterPath(const element::MasterVo& master);

    // A new coin exchange, or a new settings dialog, over the current screen, at every click.
    void addMoney1Handler();
    void settingHandler();
    // The top-up is under construction, and says so in a dialog.
    void addMoney2Handler();

    BOOST_DESCRIBE_CLASS(RoleInfoUI, (UIComponent),
        (text_money1, text_money2, text_exp, bar_exp, text_ml, text_level, container_img, btn_add1, btn_add2,
            btn_setting, btn_card),
        (), ())

private:
    void roleChangeHandler(runtime::core::Event& event);
};

} // namespace mirel::panel::main
