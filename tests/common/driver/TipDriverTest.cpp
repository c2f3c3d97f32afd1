/*
 * Moves a simulated pointer over registered objects and checks when their tips appear, where they
 * stand and when they go. Registering ties an object to a tip, its data, a direction and a delay;
 * the pointer's entry starts the delay, the show puts the tip on the tip layer, and leaving,
 * unregistering or removal from the stage takes it off and empties its data. The fixture reads the
 * skins, runs start-up and attaches the root before a case begins. Time passes only as the host is
 * advanced, so delays are exact.
 */
#include "common/driver/TipDriver.h"
#include "../../tkit/display/DrawnBox.h"
#include "common/center/StartUpCenter.h"
#include "common/center/TipCenter.h"
#include "common/system/AppLayer.h"
#include "common/view/tip/TextTip.h"
#include "runtime/clip/ClipReader.h"
#include "runtime/clip/Library.h"
#include "runtime/display/Stage.h"
#include "runtime/host/headless/HeadlessHost.h"
#include "tkit/TkitSetting.h"
#include "tkit/display/QoSprite.h"
#include "tkit/ui/SkinError.h"
#include "tkit/utils/core/Registration.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using common::center::StartUpCenter;
using common::center::TipCenter;
using common::driver::TipDriver;
using common::system::AppLayer;
using common::view::tip::BaseTip;
using common::view::tip::TextTip;
using common::view::tip::TipDirectionType;
using runtime::core::make;
using runtime::core::Ref;
using runtime::core::Value;
using runtime::display::Stage;
using runtime::host::headless::HeadlessHost;
using tkit::display::QoSprite;

namespace {

// A text line 120 wide at most, and a 60 by 40 frame whose centre is 40 by 20.
constexpr const char* kSkins = R"(clip skin.TextTipUI frames=1
  text text_text dynamic 0,0,120,20 wrap multiline "x"
clip skin.TipBackground frames=1 grid=10,10,50,30
  shape rect=0,0,60,40 fill=#336699
)";
constexpr double kStageWidth = 800;
constexpr double kStageHeight = 600;
constexpr double kTipWidth = 40;
constexpr double kTipHeight = 20;

// A plain tip of a fixed size, so that placement can be read off exactly.
Ref<BaseTip> boxTip()
{
    auto tip = make<BaseTip>();
    tip->addChild(drawnBox(kTipWidth, kTipHeight));
    return tip;
}

// A 100 by 100 button at (100, 100) on the main layer, with the tip service started.
class Tips : public ::testing::Test {
protected:
    void SetUp() override
    {
        tkit::utils::core::registerFrameworkClasses();
        if (readSkins) {
            runtime::clip::ClipReader::readText(*runtime::clip::Library::shared(), kSkins, "tips.clip", {});
        }
        app = StartUpCenter::startUp(stage, false, startService, false);
        // startUp leaves the root unattached; without this the button would not be on the stage
        // for the pointer to find.
        stage->addChild(app);
        button->addChild(drawnBox(100, 100));
        button->setPosition(100, 100);
        app->LAYER_MAIN->addChild(button);
        host.frames(1);
    }

    bool onLayer(const Ref<BaseTip>& tip) const { return tip->parent() == app->LAYER_TIP.get(); }
    // The pointer goes somewhere empty.
    void away() { host.pointerMove(700, 500); }

    // Derived fixtures change these two flags in their constructors, which run before SetUp reads
    // them.
    bool readSkins = true;
    bool startService = true;
    Ref<Stage> stage = make<Stage>(kStageWidth, kStageHeight);
    // Built from stage, so it must be declared after it.
    HeadlessHost host{stage};
    Ref<AppLayer> app;
    Ref<QoSprite> button = make<QoSprite>();
    Ref<TipDriver> driver = TipDriver::getInstance();
};

class TipsNotStarted : public Tips {
protected:
    TipsNotStarted() { startService = false; }
};

class TipsWithoutSkins : public Tips {
protected:
    TipsWithoutSkins() { readSkins = false; }
};

// A tip that has been taken off holds an empty object as its data, not null.
bool emptyObject(const Value& data) { return data.isObject() && data.size() == 0; }

} // namespace

TEST_F(Tips, ATextTipShowsAfterItsDelayBesideThePointerFollowsItAndGoesWhenThePointerLeaves)
{
    TipCenter::registTextTip(button, "Hello");
    const auto tip = TipCenter::textTip();
    host.pointerMove(150, 150);
    // Stops 10 ms short of the delay; the 20 that follow go 10 past it.
    host.advance(TipDriver::kDefaultDelay - 10);
    EXPECT_FALSE(onLayer(tip));
    host.advance(20);
    ASSERT_TRUE(onLayer(tip));
    EXPECT_EQ(driver->currentTip(), tip);
    EXPECT_EQ(tip->textField()->text(), "Hello");
    // The tip stands 14 right of and 22 below the pointer: 150 + 14 and 150 + 22. The later move
    // to (170, 160) keeps that offset.
    EXPECT_DOUBLE_EQ(tip->x(), 164);
    EXPECT_DOUBLE_EQ(tip->y(), 172);
    // The box's centre is the text's size and begins half a pixel above and left of it.
    EXPECT_DOUBLE_EQ(tip->bg->width(), tip->textField()->width());
    EXPECT_DOUBLE_EQ(tip->bg->height(), tip->textField()->height());
    // The frame's border is 10 wide, so the box starts at -10 less the half pixel.
    EXPECT_DOUBLE_EQ(tip->bg->x(), -10.5);
    EXPECT_DOUBLE_EQ(tip->bg->y(), -10.5);
    EXPECT_EQ(tip->getChildAt(0), tip->bg);
    EXPECT_DOUBLE_EQ(tip->tipWidth(), tip->textField()->width());
    EXPECT_TRUE(driver->isOnTip(button));

    host.pointerMove(170, 160);
    EXPECT_DOUBLE_EQ(tip->x(), 184);
    EXPECT_DOUBLE_EQ(tip->y(), 182);

    host.pointerMove(600, 150);
    EXPECT_FALSE(onLayer(tip));
    EXPECT_TRUE(emptyObject(tip->data()));
    EXPECT_FALSE(driver->isOnTip(button));
    EXPECT_EQ(driver->currentTip(), nullptr);
    host.pointerMove(620, 170);
    EXPECT_DOUBLE_EQ(tip->x(), 184) << "it follows only while shown";
}

TEST_F(Tips, APointerThatLeavesWithinTheDelayShowsNothing)
{
    TipCenter::registTextTipLeft(button, "Left");
    host.pointerMove(150, 150);
    host.advance(TipDriver::kDefaultDelay / 2);
    away();
    // Well past the delay, so a show left pending would have come up by now.
    host.advance(TipDriver::kDefaultDelay * 3);
    EXPECT_FALSE(onLayer(TipCenter::textTipLeft()));
    EXPECT_EQ(driver->currentTip(), nullptr);
    EXPECT_FALSE(driver->isOnTip(button));
}

TEST_F(Tips, OnTheObjectEachDirectionPlacesTheTipAsItsCodeSays)
{
    struct Case {
        int direction;
        double x;
        double y;
    };
    // The object at (300, 200), 100 by 50; the tip 40 by 20 with a gap of 10.
    auto target = drawnBox(100, 50);
    target->setPosition(300, 200);
    app->LAYER_MAIN->addChild(target);
    const auto tip = boxTip();
    // UP and DOWN centre the tip across: 300 + (100 - 40) / 2 = 330. LEFT and RIGHT centre it
    // down: 200 + (50 - 20) / 2 = 215, with x at 300 - 40 - 6 or 400 + 14. RIGHT_DOWN adds 14 and
    // 22 to the object's corner, as it does to the pointer. The unknown code 99 adds nothing.
    for (const Case& c : {Case{TipDirectionType::UP, 330, 174}, Case{TipDirectionType::DOWN, 330, 224},
             Case{TipDirectionType::LEFT, 254, 215}, Case{TipDirectionType::RIGHT, 414, 215},
             Case{TipDirectionType::LEFT_UP_HALF, 254, 184}, Case{TipDirectionType::LEFT_UP, 254, 170},
             Case{TipDirectionType::RIGHT_UP, 314, 170}, Case{TipDirectionType::RIGHT_DOWN, 314, 222},
             Case{99, 300, 200}}) {
        SCOPED_TRACE(c.direction);
        // The fifth argument places the tip by the object and the sixth asks it to follow the
        // pointer; with both set, the object wins. A delay of 0 shows the tip on the pointer's
        // move itself, with no time advanced.
        driver->regist(target, tip, "t", c.direction, true, true, 0);
        host.pointerMove(320, 210);
        ASSERT_TRUE(onLayer(tip));
        EXPECT_DOUBLE_EQ(tip->x(), c.x);
        EXPECT_DOUBLE_EQ(tip->y(), c.y);
        host.pointerMove(330, 230);
        EXPECT_DOUBLE_EQ(tip->x(), c.x) << "placed by the object, it stays put";
        // The next round needs the pointer to enter the object again, or no show would start.
        away();
        EXPECT_FALSE(onLayer(tip));
    }
}

TEST_F(Tips, ThePlacedTipKeepsTenPixelsInsideTheStageAndAFollowingTipStaysOnIt)
{
    struct Case {
        const char* name;
        double px;
        double py;
        int direction;
        double x;
        double y;
    };
    auto cover = drawnBox(kStageWidth, kStageHeight);
    app->LAYER_MENU->addChild(cover);
    const auto tip = boxTip();
    // (790, 590) plus (14, 22) is off the stage, so the tip is held at 800 - 40 - 10 = 750 and 600
    // - 20 - 10 = 570.
    for (const Case& c : {Case{"right and bottom", 790, 590, TipDirectionType::RIGHT_DOWN, 750, 570},
             Case{"left and top", 5, 5, TipDirectionType::LEFT_UP, 10, 10},
             Case{"inside", 400, 300, TipDirectionType::RIGHT_DOWN, 414, 322}}) {
        SCOPED_TRACE(c.name);
        // The cover fills the stage, so there is no empty place to go to; the pointer has to leave
        // the stage to end the last show.
        host.pointerLeave();
        driver->regist(cover, tip, "t", c.direction, false, false, 0);
        host.pointerMove(c.px, c.py);
        ASSERT_TRUE(onLayer(tip));
        EXPECT_DOUBLE_EQ(tip->x(), c.x);
        EXPECT_DOUBLE_EQ(tip->y(), c.y);
    }
    // Following, the tip stays within the stage less its own size, with no margin.
    for (const Case& c : {Case{"right and bottom", 795, 595, TipDirectionType::RIGHT_DOWN, 760, 580},
             Case{"left and top", 5, 5, TipDirectionType::LEFT_UP, 0, 0}}) {
        SCOPED_TRACE(c.name);
        host.pointerLeave();
        driver->regist(cover, tip, "t", c.direction, false, true, 0);
        // The first move shows the tip; the second goes through following and its limits, 800 - 40
        // = 760 and 600 - 20 = 580.
        host.pointerMove(400, 300);
        host.pointerMove(c.px, c.py);
        EXPECT_DOUBLE_EQ(tip->x(), c.x);
        EXPECT_DOUBLE_EQ(tip->y(), c.y);
    }
}

TEST_F(Tips, RegisteringAgainChangesTheTipAndSettingsWithoutASecondPairOfWatchers)
{
    const auto first = boxTip();
    const auto second = boxTip();
    driver->regist(button, first, "first");
    // The second registration must reuse the listeners of the first; a doubled set would handle
    // one entry or leave twice.
    const auto watchers = button->listenerRecordCount();
    driver->regist(button, second, "second", TipDirectionType::RIGHT_DOWN, false, false, -5);
    EXPECT_EQ(button->listenerRecordCount(), watchers);
    EXPECT_EQ(driver->registrationCount(), 1U);
    host.pointerMove(150, 150);
    EXPECT_TRUE(onLayer(second)) << "a negative delay is no delay";
    EXPECT_FALSE(onLayer(first));
    EXPECT_EQ(second->data(), Value("second"));
}

TEST_F(Tips, ATipStopsFollowingThePointerOnceRegisteredAgainNotToFollowIt)
{
    // One tip for two objects: by the pointer over the button, by the object over the other.
    auto other = make<QoSprite>();
    other->addChild(drawnBox(100, 100));
    other->setPosition(400, 100);
    app->LAYER_MAIN->addChild(other);
    const auto tip = boxTip();
    driver->regist(button, tip, "a", TipDirectionType::RIGHT_DOWN, false, true, 0);
    driver->regist(other, tip, "b", TipDirectionType::RIGHT, true, true, 0);
    host.pointerMove(150, 150);
    ASSERT_TRUE(tip->isMoveDragging());
    // The settings change while the tip is on show and following. Hiding it must end the following
    // even though the stored settings now say it does not follow, or the tip would go on trailing
    // the pointer over the other object.
    driver->regist(button, tip, "a", TipDirectionType::RIGHT_DOWN, false, false, 0);
    host.pointerMove(450, 150);
    ASSERT_TRUE(onLayer(tip));
    // 400 + 100 + 14 = 514 across, and 100 + (100 - 20) / 2 = 140 down.
    EXPECT_DOUBLE_EQ(tip->x(), 514);
    host.pointerMove(460, 170);
    EXPECT_DOUBLE_EQ(tip->x(), 514) << "placed by its object, it stays";
    EXPECT_DOUBLE_EQ(tip->y(), 140);
    away();
    EXPECT_FALSE(tip->isMoveDragging());
}

TEST_F(Tips, ARegisteredObjectLeavingTheStageTakesItsTipOff)
{
    const auto tip = boxTip();
    driver->regist(button, tip, "x", TipDirectionType::RIGHT_DOWN, false, true, 0);
    host.pointerMove(150, 150);
    ASSERT_TRUE(onLayer(tip));
    // The pointer stays where it was; the removal alone has to take the tip off.
    app->LAYER_MAIN->removeChild(*button);
    EXPECT_FALSE(onLayer(tip));
    EXPECT_EQ(driver->currentTip(), nullptr);
    EXPECT_TRUE(emptyObject(tip->data()));
}

TEST_F(Tips, UnregisteringAnObjectHidesItsTipAndCancelsAPendingShow)
{
    TipCenter::registTextTip(button, "Hello");
    const auto tip = TipCenter::textTip();
    host.pointerMove(150, 150);
    host.advance(TipDriver::kDefaultDelay * 2);
    ASSERT_TRUE(onLayer(tip));
    TipCenter::remove(button);
    EXPECT_FALSE(onLayer(tip));
    EXPECT_EQ(driver->currentTip(), nullptr);
    EXPECT_FALSE(tip->isMoveDragging());
    EXPECT_EQ(driver->registrationCount(), 0U);

    // Unregistered while its show is pending: nothing shows, now or on the next visit.
    away();
    TipCenter::registTextTip(button, "Again");
    host.pointerMove(150, 150);
    TipCenter::remove(button);
    host.advance(TipDriver::kDefaultDelay * 2);
    away();
    // This second visit would bring up a tip if a listener had stayed on the button.
    host.pointerMove(150, 150);
    host.advance(TipDriver::kDefaultDelay * 2);
    EXPECT_FALSE(onLayer(tip));
    EXPECT_EQ(button->listenerRecordCount(), 0U) << "no watcher is left on the object";
}

TEST_F(Tips, UnregisteringAnotherObjectLeavesTheTipOnShow)
{
    auto other = drawnBox(10, 10);
    TipCenter::registTextTip(button, "Hello");
    TipCenter::registTextTip(other, "Other");
    host.pointerMove(150, 150);
    host.advance(TipDriver::kDefaultDelay * 2);
    // Both objects use the one shared text tip, so what is on show must be told by its object;
    // going by the tip would hide the button's.
    TipCenter::remove(other);
    EXPECT_TRUE(onLayer(TipCenter::textTip()));
    EXPECT_TRUE(driver->isOnTip(button));
}

TEST_F(Tips, ATipUnderThePointerLeavesThePointerToItsObject)
{
    // A code outside the table leaves the tip's origin on the pointer, so it lies under the pointer.
    const auto tip = boxTip();
    driver->regist(button, tip, "x", 0, false, true, 0);
    host.pointerMove(150, 150);
    ASSERT_TRUE(onLayer(tip));
    // If the tip took mouse input, the pointer would leave the button for the tip, and the tip
    // would be hidden.
    host.pointerMove(155, 152);
    EXPECT_TRUE(onLayer(tip));
    EXPECT_DOUBLE_EQ(tip->x(), 155);
    EXPECT_TRUE(driver->isOnTip(button));
}

TEST_F(Tips, ARegistrationLapsesWithItsObject)
{
    auto gone = drawnBox(10, 10);
    driver->regist(gone, boxTip());
    driver->regist(button, boxTip());
    EXPECT_EQ(driver->registrationCount(), 2U);
    // This was the last reference to the object, and the count drops without a call to unregister
    // it: the driver does not keep the object alive.
    gone.reset();
    EXPECT_EQ(driver->registrationCount(), 1U);
}

TEST_F(Tips, ShowAndHideOfAnUnregisteredObjectDoNothing)
{
    EXPECT_EQ(driver->showTip(button), nullptr);
    EXPECT_EQ(driver->hideTip(button), nullptr);
    EXPECT_FALSE(driver->isOnTip(button));
    EXPECT_EQ(app->LAYER_TIP->numChildren(), 0);
}

TEST_F(Tips, TheBackgroundTakesTheContentsSizeLessTheUIScale)
{
    // The scale is static and outlives the case, so it is set back to 1 at the end.
    tkit::TkitSetting::UIScale = 2;
    const auto tip = make<TextTip>(false);
    tip->importData("Scaled text");
    EXPECT_DOUBLE_EQ(tip->bg->width() * 2, tip->textField()->width());
    EXPECT_DOUBLE_EQ(tip->bg->height() * 2, tip->textField()->height());
    EXPECT_EQ(tip->textField()->htmlText().find("center"), std::string::npos) << "left-aligned";
    tip->resetData();
    EXPECT_TRUE(emptyObject(tip->data()));
    tkit::TkitSetting::UIScale = 1;
}

TEST_F(TipsNotStarted, RegisteringWorksButTheFirstShowFails)
{
    const auto tip = boxTip();
    driver->regist(button, tip, "x", TipDirectionType::RIGHT_DOWN, false, true, 0);
    host.pointerMove(150, 150);
    // The failure of a show started by the pointer is caught and counted by the host; a direct
    // call to showTip throws it to the caller.
    EXPECT_EQ(host.errors(), 1U);
    EXPECT_FALSE(tip->parent());
    try {
        driver->showTip(button);
        FAIL() << "no error";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "需要先开启Tip功能");
    }
}

TEST_F(TipsWithoutSkins, BuildingTheSharedTextTipFailsNamingTheMissingSkin)
{
    try {
        TipCenter::textTip();
        FAIL() << "no error";
    } catch (const tkit::ui::SkinError& error) {
        EXPECT_NE(std::string(error.what()).find("skin.TextTipUI"), std::string::npos) << error.what();
    }
    // With the text skin present the build gets further and stops at the background, which shows
    // that the text skin is needed first.
    runtime::clip::ClipReader::readText(*runtime::clip::Library::shared(),
        "clip skin.TextTipUI frames=1\n  text text_text dynamic 0,0,120,20 \"x\"\n", "text.clip", {});
    try {
        TipCenter::textTipLeft();
        FAIL() << "no error";
    } catch (const tkit::ui::SkinError& error) {
        EXPECT_NE(std::string(error.what()).find("skin.TipBackground"), std::string::npos) << error.what();
    }
}
