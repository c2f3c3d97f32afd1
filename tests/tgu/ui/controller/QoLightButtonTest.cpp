#include "tgu/ui/controller/QoLightButton.h"

#include "../../../tkit/ui/controls/ControlFixture.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/TouchEvent.h"
#include "runtime/host/Application.h"

#include <string>

using runtime::core::make;
using runtime::core::Ref;
using tgu::ui::controller::QoLightButton;

namespace {

constexpr const char* kSkins = R"(clip lit.Button frames 5
  shape rect=0,0,100,40 fill=#888888
)";

// The red offset of the colour transform: 0 plain, 25 under the pointer, 51 pressed.
double light(const QoLightButton& button) { return button.colorTransform().redOffset; }

// On a touch device (the runtime's "Linux") and on a desktop system, whose lighters hear different events.
class LightButton : public ControlFixture, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        runtime::host::Application::instance().setOsName(GetParam());
        readSkins(kSkins);
        first = at(0);
        second = at(200);
        host->frames(1);
    }

    Ref<QoLightButton> at(double x)
    {
        auto button = make<QoLightButton>(skin("lit.Button"));
        button->setX(x);
        stage->addChild(button);
        return button;
    }

    Ref<QoLightButton> first;
    Ref<QoLightButton> second;
};

} // namespace

TEST_P(LightButton, TwoButtonsShareOneLighterThatBrightensOnlyTheOneUnderThePointer)
{
    host->pointerMove(50, 20);
    EXPECT_EQ(light(*first), 25);
    EXPECT_EQ(light(*second), 0);
    EXPECT_EQ(first->mc_bg->currentFrame(), 2) << "the button's own states go on under the light";
    host->pointerDown(50, 20);
    EXPECT_EQ(light(*first), 51);
    EXPECT_EQ(first->mc_bg->currentFrame(), 3);
    host->pointerUp(50, 20);
    EXPECT_EQ(light(*first), 25);
    host->pointerMove(250, 20);
    EXPECT_EQ(light(*first), 0);
    EXPECT_EQ(light(*second), 25);
    host->pointerMove(500, 300);
    EXPECT_EQ(light(*second), 0);
    EXPECT_EQ(host->errors(), 0u);
}

TEST_P(LightButton, ADisabledButtonStaysUnlitAndShowsItsDisabledFrame)
{
    second->setEnabled(false);
    host->pointerMove(250, 20);
    host->pointerDown(250, 20);
    EXPECT_EQ(light(*second), 0);
    EXPECT_EQ(second->mc_bg->currentFrame(), 5);
    host->pointerUp(250, 20);
    EXPECT_EQ(light(*second), 0);

    // Turned off under the pointer, as a stepper's next button is on the last page: the pointer may rest
    // there, and a touch leaves no pointer to move away.
    host->pointerMove(50, 20);
    host->pointerDown(50, 20);
    ASSERT_EQ(light(*first), 51);
    first->setEnabled(false);
    EXPECT_EQ(light(*first), 0);
    EXPECT_EQ(first->mc_bg->currentFrame(), 5);
    host->pointerUp(50, 20);
    host->pointerMove(51, 21);
    EXPECT_EQ(light(*first), 0);

    // A tint of the game's own stays on a disabled button.
    first->setEnabled(true);
    runtime::geom::ColorTransform grey;
    grey.redMultiplier = grey.greenMultiplier = grey.blueMultiplier = 0.5;
    first->setColorTransform(grey);
    first->setEnabled(false);
    EXPECT_EQ(first->colorTransform(), grey);
}

INSTANTIATE_TEST_SUITE_P(Devices, LightButton, ::testing::Values("Linux", "Windows 10"),
    [](const auto& param) { return std::string(param.param).starts_with("Linux") ? "touch" : "mouse"; });
