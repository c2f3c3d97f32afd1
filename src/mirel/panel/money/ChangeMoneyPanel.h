#pragma once
// The coin exchange, opened over the current screen by the status bar: the player types how many
// premium coins to give, sees what they are worth in coins at the settings' rate, and confirms. It is
// built anew for each opening and destroyed when it has left.

#include "mirel/panel/money/ChangeMoneyPanelUI.h"
#include "tgu/TGUPopPanel.h"

#include <cstdint>

namespace mirel::panel::money {

class ChangeMoneyPanel : public tgu::TGUPopPanel {
public:
    static constexpr const char* kDigits = "0-9";
    static constexpr const char* kFirstAmount = "1";
    static constexpr const char* kPremiumUnit = "M币";
    static constexpr const char* kCoinUnit = "金币";
    static constexpr const char* kNotPositive = "请输入大于0的整数";
    static constexpr const char* kNotEnough = "M币不足！";
    static constexpr const char* kGainedPrefix = "获得了 ";

    ChangeMoneyPanel();

    Ref<ChangeMoneyPanelUI> ui;
    // The coins credited by the last exchange.
    std::int32_t addNum = 0;

    // Reads the field back as its amount and shows what it is worth.
    void changeHandler();
    // Exchanges the amount in the field, or tells the player why not and stays.
    void yesHandler();
    void closeHandler();

protected:
    void constructed() override;
};

} // namespace mirel::panel::money
