/*
 * Checks the stage helpers and the layer root that start-up prepares: first with no stage
 * installed, where placement is ignored and the other operations throw, then on a stage of 800 by
 * 600. The stage is held statically by StageDriver, so start-up has to come before a call that
 * measures, scales or places. Expected positions follow from the stage size, the size of the drawn
 * box and a margin. Resize callbacks are registered on the driver's instance and run when the host
 * reports a new size or a resize is forced.
 */
#include "common/driver/StageDriver.h"
#include "../../tkit/display/DrawnBox.h"
#include "common/center/StartUpCenter.h"
#include "common/system/AppLayer.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Sprite.h"
#include "runtime/host/Application.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

using common::center::StartUpCenter;
using common::driver::StageDriver;
using common::system::AppLayer;
using runtime::core::make;
using runtime::core::Ref;
using runtime::display::Sprite;
using runtime::display::Stage;

namespace {

class Calls : public runtime::core::Object {
public:
    void call() { ++count; }
    int count = 0;
};

class StageKeeper : public ::testing::Test {
protected:
    void SetUp() override { StartUpCenter::startUp(stage); }
    Ref<Stage> stage = make<Stage>(800, 600);
};

} // namespace

// Uses no fixture, since it needs a StageDriver with no stage; it must run before a case in the
// same process installs one.
TEST(StageDriverBefore, InstanceFailsWithoutStageAndPlacementDoesNothing)
{
    auto target = drawnBox(100, 100);
    target->setPosition(5, 6);
    // With a stage, -10 would be measured from the far edge; without one the target stays at (5,
    // 6).
    StageDriver::setPosition(*target, -10, -10);
    StageDriver::setCenter(*target);
    EXPECT_EQ(target->x(), 5);
    EXPECT_EQ(target->y(), 6);
    // Every other operation on the stage is a set-up fault before start-up, never a crash.
    const std::vector<std::function<void()>> needStage = {
        [] { StageDriver::getInstance(); },
        [] { StageDriver::stageWidth(); },
        [] { StageDriver::stageHeight(); },
        [&] { StageDriver::keepInStage(*target); },
        [&] { StageDriver::isInScreen(*target); },
        [] { StageDriver::autoScaleMode(); },
        [] { StageDriver::nonScaleMode(); },
        [] { StageDriver::buildScreenOutShadow(); },
        [] { StageDriver::openFullScreen(); },
        [] { StageDriver::closeFullScreen(); },
        [] { StageDriver::autoFullScreen(); },
        [] { AppLayer::app()->addColorBg(0x336699); },
    };
    for (std::size_t i = 0; i < needStage.size(); ++i) {
        try {
            needStage[i]();
            ADD_FAILURE() << "no stage yet, operation " << i;
        } catch (const std::logic_error& error) {
            EXPECT_STREQ(error.what(), "StageDriver未安装！") << i;
        }
    }
    // The refused addColorBg must leave nothing behind: the root still holds its layers and no
    // background.
    EXPECT_EQ(AppLayer::app()->numChildren(), AppLayer::kLayerCount);
    StageDriver::startup(make<Stage>(800, 600));
    EXPECT_NE(StageDriver::getInstance(), nullptr);
}

TEST_F(StageKeeper, StartUpPreparesTheStageAndReturnsTheRootWithEightLayersUnattached)
{
    const auto& app = AppLayer::app();
    EXPECT_EQ(StageDriver::stage, stage);
    EXPECT_EQ(stage->scaleMode(), Stage::ScaleMode::NoScale);
    EXPECT_EQ(stage->align(), Stage::Align::TopLeft);
    // Start-up does not attach the root; the caller adds it to the stage.
    EXPECT_EQ(app->parent(), nullptr);
    ASSERT_EQ(app->numChildren(), AppLayer::kLayerCount);
    auto layers = app->layers();
    for (int i = 0; i < AppLayer::kLayerCount; ++i) {
        EXPECT_EQ(app->getChildAt(i), layers[static_cast<std::size_t>(i)]);
        EXPECT_EQ(layers[static_cast<std::size_t>(i)]->numChildren(), 0);
        // The last two layers let the pointer through: with eight layers, 0 to 5 take mouse input
        // and 6 and 7 do not.
        bool input = i < AppLayer::kLayerCount - 2;
        EXPECT_EQ(layers[static_cast<std::size_t>(i)]->mouseEnabled(), input) << i;
        EXPECT_EQ(layers[static_cast<std::size_t>(i)]->mouseChildren(), input) << i;
    }
    EXPECT_EQ(app->LAYER_BG, layers[0]);
    EXPECT_EQ(app->LAYER_PANEL, layers[3]);
    EXPECT_EQ(app->LAYER_MOUSE, layers[7]);
}

TEST_F(StageKeeper, RequestedServicesStartOnTheirLayersInOrder)
{
    std::vector<Ref<Sprite>> started;
    auto record = [&](const Ref<Sprite>& layer) { started.push_back(layer); };
    // SetUp has already run startUp, so the list is set for the second call. The flags match the
    // entries by place: true, false, true runs the first and third and skips the second.
    StartUpCenter::services() = {record, record, record};
    StartUpCenter::startUp(stage, true, false, true);
    const auto& app = AppLayer::app();
    EXPECT_EQ(started, (std::vector<Ref<Sprite>>{app->LAYER_PANEL, app->LAYER_MOUSE}));
}

TEST_F(StageKeeper, HideAndShowAllTouchTheLayersNotTheRoot)
{
    const auto& app = AppLayer::app();
    app->hideAll();
    for (const auto& layer : app->layers()) {
        EXPECT_FALSE(layer->visible());
    }
    EXPECT_TRUE(app->visible());
    app->showAll();
    for (const auto& layer : app->layers()) {
        EXPECT_TRUE(layer->visible());
    }
}

TEST_F(StageKeeper, ColourBackgroundsGoBelowEveryLayer)
{
    const auto& app = AppLayer::app();
    app->addColorBg(0x336699, 10);
    // The later background goes in at index 0, under the earlier one, so this black one is child
    // 0, the blue one is child 1 and the lowest layer is child 2.
    app->addColorBg(0x000000);
    auto bottom = std::dynamic_pointer_cast<runtime::display::Bitmap>(app->getChildAt(0));
    ASSERT_NE(bottom, nullptr);
    EXPECT_EQ(bottom->bitmapData()->width(), 800);
    EXPECT_EQ(app->getChildAt(2), app->LAYER_BG);
    auto first = std::dynamic_pointer_cast<runtime::display::Bitmap>(app->getChildAt(1));
    // The second argument is added once to each dimension: 800 + 10 and 600 + 10.
    EXPECT_EQ(first->bitmapData()->width(), 810);
    EXPECT_EQ(first->bitmapData()->height(), 610);
    EXPECT_EQ(first->bitmapData()->getPixel32(5, 5), 0xFF336699U);
}

TEST_F(StageKeeper, SetPositionMeasuresNegativeRelationsFromTheFarEdge)
{
    struct Case {
        double relationX, relationY, x, y;
    };
    // 800 - 100 - 10 = 690 and 600 - 100 - 20 = 480. Zero counts from the near edge, so it does
    // not mean flush with the far one.
    for (const Case& c : std::vector<Case>{{-10, -20, 690, 480}, {0, 0, 0, 0}, {30, 40, 30, 40}}) {
        auto target = drawnBox(100, 100);
        StageDriver::setPosition(*target, c.relationX, c.relationY);
        EXPECT_EQ(target->x(), c.x);
        EXPECT_EQ(target->y(), c.y);
    }
    // The point is in stage coordinates, converted into the parent's.
    auto parent = make<Sprite>();
    parent->setPosition(100, 50);
    stage->addChild(parent);
    auto child = parent->addChild(drawnBox(100, 100));
    // Less the parent's own position this is 200 - 100 = 100 and 200 - 50 = 150.
    StageDriver::setPosition(*child, 200, 200);
    EXPECT_EQ(child->x(), 100);
    EXPECT_EQ(child->y(), 150);
}

TEST_F(StageKeeper, CentreKeepInAndOnScreen)
{
    auto target = drawnBox(100, 100);
    StageDriver::setCenter(*target, true, false);
    EXPECT_EQ(target->x(), 400); // the origin, not the middle
    EXPECT_EQ(target->y(), 0);

    struct Keep {
        double w, x, y, wantX, wantY;
    };
    // The far limit is 800 - 100 - 10 = 690 across and 490 down. For the object 900 wide it is
    // -110, short of the near margin of 10, and the near margin wins.
    for (const Keep& k : std::vector<Keep>{
             {100, 750, 580, 690, 490}, {100, -5, 3, 10, 10}, {900, 0, 0, 10, 10}, {100, 300, 300, 300, 300}}) {
        auto t = drawnBox(k.w, 100);
        t->setPosition(k.x, k.y);
        StageDriver::keepInStage(*t, 10);
        EXPECT_EQ(t->x(), k.wantX) << k.w << " " << k.x;
        EXPECT_EQ(t->y(), k.wantY) << k.w << " " << k.x;
    }

    struct Screen {
        double x, y;
        bool in;
    };
    // Touching an edge still counts as in: at -100 the right side of the object is at 0, at -101
    // it is at -1 and out.
    for (const Screen& s : std::vector<Screen>{
             {800, 0, true}, {801, 0, false}, {-100, 0, true}, {-101, 0, false}, {0, 600, true}, {0, -101, false}}) {
        auto t = drawnBox(100, 100);
        t->setPosition(s.x, s.y);
        EXPECT_EQ(StageDriver::isInScreen(*t), s.in) << s.x << "," << s.y;
    }
}

TEST_F(StageKeeper, ResizeCallbacksOncePerFunctionUntilRemoved)
{
    auto calls = make<Calls>();
    auto driver = StageDriver::getInstance();
    // false leaves out the call that registering makes by default; the later registration without
    // it raises the count from 2 to 3.
    driver->regist({calls.get(), &Calls::call}, false);
    driver->regist({calls.get(), &Calls::call}, false);
    EXPECT_EQ(calls->count, 0);
    stage->hostResize(1000, 700, 1);
    EXPECT_EQ(calls->count, 1);
    driver->forceStageResize();
    EXPECT_EQ(calls->count, 2);
    driver->regist({calls.get(), &Calls::call});
    EXPECT_EQ(calls->count, 3);
    driver->remove({calls.get(), &Calls::call});
    stage->hostResize(900, 700, 1);
    EXPECT_EQ(calls->count, 3);
}

TEST_F(StageKeeper, AResizeCallbackKeepsNoObjectAliveAndOneThatIsGoneIsForgotten)
{
    auto driver = StageDriver::getInstance();
    auto gone = make<Calls>();
    const std::weak_ptr<Calls> goneLife = gone;
    driver->regist({gone.get(), &Calls::call}, false);
    gone.reset();
    EXPECT_TRUE(goneLife.expired()) << "the resize callback kept its object alive";
    // This resize comes when the registered object is gone: its entry must be passed over and not
    // called.
    stage->hostResize(1000, 700, 1);

    // Objects made after it, one perhaps where it stood, are called as any other.
    std::vector<Ref<Calls>> later;
    // A new object may get the address of the dead one. If the old entry still matched by address,
    // the new registration could be taken for a repeat and its call lost.
    for (int i = 0; i < 8; ++i) {
        later.push_back(make<Calls>());
        driver->regist({later.back().get(), &Calls::call}, false);
    }
    stage->hostResize(900, 700, 1);
    for (const Ref<Calls>& calls : later) {
        EXPECT_EQ(calls->count, 1);
    }
}

TEST_F(StageKeeper, AutoScaleAlignsByTheScreenShape)
{
    auto& application = runtime::host::Application::instance();
    // A wide screen aligns to the bottom, a tall one to the left.
    application.setScreenResolution(960, 540);
    StageDriver::autoScaleMode();
    EXPECT_EQ(stage->scaleMode(), Stage::ScaleMode::ShowAll);
    EXPECT_EQ(stage->align(), Stage::Align::Bottom);
    application.setScreenResolution(540, 960);
    StageDriver::autoScaleMode();
    EXPECT_EQ(stage->align(), Stage::Align::Left);
    StageDriver::nonScaleMode();
    EXPECT_EQ(stage->scaleMode(), Stage::ScaleMode::NoScale);
}

TEST_F(StageKeeper, ScreenOutShadowFramesTheStageInBlack)
{
    StageDriver::buildScreenOutShadow();
    const auto& mouse = AppLayer::app()->LAYER_MOUSE;
    ASSERT_EQ(mouse->numChildren(), 1);
    auto shadow = std::dynamic_pointer_cast<runtime::display::Bitmap>(mouse->getChildAt(0));
    ASSERT_NE(shadow, nullptr);
    // The bitmap reaches 150 beyond the stage at the left and right and 100 above and below: 800 +
    // 300 = 1100 and 600 + 200 = 800.
    EXPECT_EQ(shadow->x(), -150);
    EXPECT_EQ(shadow->y(), -100);
    const auto& data = *shadow->bitmapData();
    EXPECT_EQ(data.width(), 1100);
    EXPECT_EQ(data.height(), 800);
    // Bitmap pixel (150, 100) is stage point (0, 0) and (949, 699) is (799, 599), the corners of
    // the clear middle; the pixels tested outside it are opaque black.
    EXPECT_EQ(data.getPixel32(149, 400), 0xFF000000U);
    EXPECT_EQ(data.getPixel32(150, 100) >> 24, 0U);
    EXPECT_EQ(data.getPixel32(949, 699) >> 24, 0U);
    EXPECT_EQ(data.getPixel32(950, 700), 0xFF000000U);
}

TEST_F(StageKeeper, FullScreenToggles)
{
    StageDriver::autoFullScreen();
    EXPECT_EQ(stage->displayState(), Stage::DisplayState::FullScreen);
    StageDriver::autoFullScreen();
    EXPECT_EQ(stage->displayState(), Stage::DisplayState::Normal);
    StageDriver::openFullScreen();
    EXPECT_EQ(stage->displayState(), Stage::DisplayState::FullScreen);
    StageDriver::closeFullScreen();
    EXPECT_EQ(stage->displayState(), Stage::DisplayState::Normal);
}
