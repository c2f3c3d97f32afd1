/*
 * Checks the parts of the wrapper that belong to no single service: platform tests, single
 * instances, stage settings, the log overlay, the Amazon flag and the language. Most cases set a
 * system or language with useSystem and then read the wrapper's answer or the state of the stage.
 * The overlay field exists before it is placed on the stage, so the order of log and createLogUI
 * calls matters there.
 */
#include "event/EventBroadcaster.h"
#include "mobile/android/NE.h"
#include "mobile/support/WrapperFixture.h"
#include "runtime/display/Sprite.h"
#include "runtime/text/TextField.h"

namespace mobile_test {
namespace {

using runtime::display::Stage;

class WrapperTest : public WrapperFixture {
protected:
    // The cast to a reference throws when the field is not a TextField, so a changed type fails
    // the case instead of reading through a null pointer.
    std::string overlayText() const { return dynamic_cast<runtime::text::TextField&>(ane().logField()).text(); }
};

TEST_F(WrapperTest, PlatformTestsReadTheSystemNameInAnyCase)
{
    struct Case {
        const char* os;
        bool ios, android, windows;
    };
    // "Linux" counts as Android and "IPAD OS" as iOS despite its capitals. "Mac OS 10.9" is none
    // of the three, so code must not take a system that is not iOS or Android for Windows.
    const Case cases[] = {
        {kIOS, true, false, false},
        {"IPAD OS", true, false, false},
        {kAndroid, false, true, false},
        {"Linux", false, true, false},
        {kWindows, false, false, true},
        {"Mac OS 10.9", false, false, false},
    };
    for (const auto& c : cases) {
        useSystem(c.os, "en");
        EXPECT_EQ(ane().isIOS(), c.ios) << c.os;
        EXPECT_EQ(ane().isAndroid(), c.android) << c.os;
        EXPECT_EQ(ane().isWindows(), c.windows) << c.os;
    }
}

TEST_F(WrapperTest, EachSingleInstanceRefusesASecond)
{
    // The first instances have to exist before the second ones are built, since the error depends
    // on that.
    ane();
    mobile::android::NE::getIns();
    event::EventBroadcaster::getIns();
    const auto second = [](auto build, const char* expected) {
        try {
            build();
            ADD_FAILURE() << "no error for " << expected;
        } catch (const std::logic_error& error) {
            EXPECT_STREQ(error.what(), expected);
        }
    };
    second([] { runtime::core::make<mobile::RudAne>(); }, "RudAne ins exists already");
    second([] { runtime::core::make<mobile::android::NE>(); }, "NE ins exists already");
    second([] { runtime::core::make<event::EventBroadcaster>(); }, "EventBroadcaster ins exists already");
    // The refused second objects must not have replaced the registered one.
    EXPECT_EQ(&ane(), &mobile::RudAne::getIns());
}

TEST_F(WrapperTest, FullScreenSkipsWindowsWhileQualityStillApplies)
{
    useSystem(kWindows, "en");
    ane().setFullScreen();
    ane().setDisplayQuality("low");
    // On Windows the full screen call leaves scale mode and orientation alone; the quality call
    // has no such exception.
    EXPECT_EQ(stage->scaleMode(), Stage::ScaleMode::ShowAll);
    EXPECT_FALSE(stage->autoOrients());
    EXPECT_EQ(stage->quality(), Stage::Quality::Low);

    useSystem(kAndroid, "en");
    ane().setFullScreen();
    EXPECT_EQ(stage->scaleMode(), Stage::ScaleMode::ExactFit);
    EXPECT_TRUE(stage->autoOrients());
    EXPECT_FALSE(ane().keepAwake());
}

TEST_F(WrapperTest, QualityNamesCompareExactly)
{
    ane().setDisplayQuality("medium");
    // "BEST" and "ultra" match no name and are ignored, so medium stays. Leaving the argument out
    // means best.
    ane().setDisplayQuality("BEST");
    ane().setDisplayQuality("ultra");
    EXPECT_EQ(stage->quality(), Stage::Quality::Medium);
    ane().setDisplayQuality();
    EXPECT_EQ(stage->quality(), Stage::Quality::Best);
}

TEST_F(WrapperTest, OverlayShowsTheLastLineAndStaysOnTop)
{
    ane().log("early");
    EXPECT_EQ(overlayText(), "early");
    EXPECT_TRUE(logged("early"));
    // The field takes text before createLogUI, but it has no parent yet and so is not on the
    // stage.
    EXPECT_EQ(ane().logField().parent(), nullptr);

    ane().createLogUI();
    EXPECT_EQ(overlayText(), "Ready");
    ane().log(runtime::core::Value(3));
    EXPECT_EQ(overlayText(), "3");

    // A second call moves the same field to the new place, which is why the stage still has one
    // child.
    ane().createLogUI(20, 40);
    EXPECT_EQ(stage->numChildren(), 1);
    EXPECT_EQ(ane().logField().y(), 40);

    stage->addChild(runtime::core::make<runtime::display::Sprite>());
    EXPECT_NE(stage->getChildIndex(ane().logField()), stage->numChildren() - 1);
    // The new sprite lies above the field at first; the field comes back to the top as time
    // passes, not at the moment the sprite is added.
    host->advance(1000);
    EXPECT_EQ(stage->getChildIndex(ane().logField()), stage->numChildren() - 1);
}

TEST_F(WrapperTest, AmazonFlagIsOneForTheClassAndTraced)
{
    EXPECT_FALSE(mobile::RudAne::isForAmazon());
    mobile::RudAne::isForAmazon(true);
    EXPECT_TRUE(mobile::RudAne::isForAmazon());
    // Each call logs the value it ends with, reading or setting: the first read gives false, the
    // set gives true, and the last read gives true again.
    EXPECT_EQ(count("_isForAmazonfalse"), 1U);
    EXPECT_EQ(count("_isForAmazontrue"), 2U);
}

TEST_F(WrapperTest, SystemLanguageFoldsChineseRegions)
{
    struct Case {
        std::optional<std::string> chosen;
        const char* device;
        bool intoOne;
        const char* expected;
    };
    // Hong Kong and Macau fold to zh-TW and Singapore to zh-CN, and with intoOne set even zh-TW
    // becomes zh-CN. Names compare exactly, so "ZH-HK" and "zh-Hant" pass unchanged. An empty
    // chosen language still counts as chosen and is returned in place of the device's "fr".
    const Case cases[] = {
        {std::nullopt, "zh-HK", false, "zh-TW"},
        {std::nullopt, "zh-HK", true, "zh-CN"},
        {std::nullopt, "zh-SG", false, "zh-CN"},
        {std::nullopt, "zh-MO", false, "zh-TW"},
        {"zh-TW", "en", true, "zh-CN"},
        {"", "fr", false, ""},
        {std::nullopt, "ZH-HK", false, "ZH-HK"},
        {std::nullopt, "zh-Hant", true, "zh-Hant"},
        {std::nullopt, "nl", false, "nl"},
        {"ja", "zh-CN", false, "ja"},
    };
    for (const auto& c : cases) {
        useSystem(kAndroid, c.device);
        ane().SpecifiedLanguage = c.chosen;
        EXPECT_EQ(ane().getSysLang(c.intoOne), c.expected) << c.device << " " << c.chosen.value_or("(none)");
    }
    EXPECT_TRUE(logged("开始执行大中华"));
    EXPECT_TRUE(logged("不执行大中华"));
}

} // namespace
} // namespace mobile_test
