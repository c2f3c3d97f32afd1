#pragma once
// What the game-panel tests share: the started application of the panel tests with the framework's
// classes registered, and two screens that count their hooks and the clicks they take, one retained and
// one rebuilt on every visit.

#include "../common/view/panel/PanelTestSupport.h"
#include "SettledSounds.h"

#include "tgu/TGUPopPanel.h"
#include "tkit/utils/core/Registration.h"
#include "tkit/utils/core/Singleton.h"

namespace tgutest {

using paneltest::kPastFadeMs;
using runtime::core::Ref;
using tkit::utils::core::Singleton;

// A full-stage screen.
class CountingScreen : public tgu::TGUPopPanel {
public:
    static constexpr double kWidth = 800;
    static constexpr double kHeight = 600;

    CountingScreen()
    {
        graphics().beginFill(0x224466);
        graphics().drawRect(0, 0, kWidth, kHeight);
        graphics().endFill();
    }
    int inits = 0;
    int resets = 0;
    int clicks = 0;

    void init() override { ++inits; }
    void reset() override { ++resets; }

protected:
    void constructed() override
    {
        TGUPopPanel::constructed();
        addEventListener(runtime::display::MouseEvent::CLICK, {this, &CountingScreen::clicked});
    }

private:
    void clicked() { ++clicks; }
};

// Retained between visits, as the base has it.
class ShopScreen : public CountingScreen {
public:
    static Ref<ShopScreen> getIns() { return Singleton::getInstanceOrCreate<ShopScreen>(); }
};

// Built anew for every visit.
class CardScreen : public CountingScreen {
public:
    CardScreen() { buffMode = false; }
    static Ref<CardScreen> getIns() { return Singleton::getInstanceOrCreate<CardScreen>(); }
};

class GameFixture : public paneltest::PanelFixture {
protected:
    GameFixture() { tkit::utils::core::registerFrameworkClasses(); }
};

} // namespace tgutest
