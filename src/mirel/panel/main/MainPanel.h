#pragma once
// The hub street: the screen the player comes back to between activities. Four picture layers and a
// light clip shift with the pointer, three buildings are the doors to the agency, the clothes shop and the
// heroine's home, and the shared status bar sits along the top. It also runs the street's tutorial steps.
// One instance lives for the whole game; leaving only shows it out.

#include "mirel/panel/main/MainPanelUI.h"
#include "tgu/TGUPopPanel.h"
#include "tkit/utils/core/Singleton.h"

#include <array>
#include <cstdint>

namespace mirel::element {
class MasterVo;
}

namespace mirel::panel::main {

class MainPanel : public tgu::TGUPopPanel {
public:
    // A layer's parallax range: x with the pointer at the left edge, x at the right edge, y with the
    // pointer at the bottom edge, y at the top edge.
    using Range = std::array<double, 4>;
    // The light clip's frame with the pointer at the left edge, and at the right edge.
    using LightRange = std::array<double, 2>;

    // The tutorial steps the street tests, each with the step it moves on to (the mall's leads to the
    // home's), and the one-time flag of its card clip.
    static constexpr double kGuideCompany = 1;
    static constexpr double kGuideAfterCompany = 2;
    static constexpr double kGuideMall = 6;
    static constexpr double kGuideHome = 6.5;
    static constexpr double kGuideAfterHome = 7;
    static constexpr int kCardFlag = 10001;
    // The glow of a door the tutorial points at.
    static constexpr std::uint32_t kGlowColor = 0xFFFF00;
    static constexpr int kGlowLength = 13;

    static constexpr const char* kCardTip = "卡牌库";
    // The street's bossa, which the dressing room shares.
    static constexpr const char* kMusic = "data/bgm/bgm_mainStage.mp3";

    static Ref<MainPanel> getIns() { return tkit::utils::core::Singleton::getInstanceOrCreate<MainPanel>(); }

    // Every full screen reached from the street carries the one status bar on top of its own display: it
    // takes the bar on each show.
    static void carryStatusBar(runtime::display::DisplayObjectContainer& screen);
    // A screen that is discarded gives the bar back to the street first, so that the bar outlives it; a
    // screen that does not hold the bar gives nothing back.
    static void returnStatusBar(runtime::display::DisplayObjectContainer& screen);

    Ref<MainPanelUI> ui;
    Range arrFront{-20, -211, 252, 322};
    Range arrMid{-92, -162, 147, 184};
    Range arrBack{-96, -136, 124, 144};
    Range arrSky{-32, -47, -19, -10};
    LightRange arrLight{60, 1};

    // Every show: the frame step, the street's music, the status bar on top, the card button, the doors,
    // the tutorial checks.
    void init() override;
    // After a show-out: the layers stop following the pointer.
    void reset() override;

    // Shows the street out and opens the agency.
    void companyHandler();
    // Shows the street out and opens the clothes shop.
    void mallHandler();
    // Opens the card library over the street, which stays.
    void cardHandler();
    // Shows the street out and opens the dressing room in free mode.
    void homeHandler();
    // One frame of parallax: every layer placed, and the light's frame picked, from the pointer; from the
    // middle of the stage while a tutorial clip is on the street.
    void movefix();
    // Whether a tutorial clip is on the street.
    bool tutorialShown() const;

    // The layer's position for a pointer at (x, y) on a stage of w by h: the plain linear map of the range,
    // neither clamped nor eased.
    static std::array<double, 2> layerPosition(const Range& range, double x, double y, double w, double h);
    // The light's frame for a pointer at x on a stage w wide, rounded to the nearest, halves upwards.
    static int lightFrame(const LightRange& range, double x, double w);

protected:
    // Builds the skin; the buildings' intro and the hand cursor start with it.
    void constructed() override;

private:
    // The door steps and the card clip, in their order.
    void tutorialChecks();
    // At the step: the door glows, the step's clip goes on top and the step moves on. Otherwise the door
    // loses every filter, a glow of an earlier visit included.
    void guideDoor(element::MasterVo& player, double step, double nextStep, runtime::display::DisplayObject& door);
};

} // namespace mirel::panel::main
