// The document timeline: its start, the title, the screens it runs itself, the choice screens and the
// language buttons.

#include "EscapeFixture.h"

#include "escape/scene/ChaseScene_628.h"

#include <gtest/gtest.h>

namespace escape_test {
namespace {

// Plays the document timeline through the fixture: a test fills the stored area if it needs to,
// start() builds the document and runs it to the title, and presses and jumps then move it between
// labels. What follows is read from the current label or frame, from text fields and from the
// record file on disk. Stored entries and the phone's language have to be set before start(),
// because the document takes them up while it starts.
class DocumentTest : public EscapeFixture {};

TEST_F(DocumentTest, ConstructionStartsThePhoneServicesAndTheTitleShowsTheRecord)
{
    store({{"totalfails", Value(7)}, {"uniquefails", Value(3)}, {"donut1", Value(0)}, {"donuttotal", Value(2)}});
    start();
    EXPECT_EQ(count("initGame"), 1U);
    EXPECT_EQ(video->calls.count("setGameId"), 1U) << "the video network starts with the document";
    EXPECT_FALSE(document->isPlaying());
    EXPECT_EQ(text(document, "fails"), "7");
    EXPECT_EQ(text(document, "unique"), "3");
    EXPECT_EQ(text(document, "donutcount"), "2") << "the treats found, not the flag of the first";
}

TEST_F(DocumentTest, PlayAsksForAnAdvertAndGoesOnWhetherOrNotOneShows)
{
    // No video is ready, so the request made by the press cannot end in an advert, and reaching
    // frame 85 shows that the game does not wait for one.
    video->videoReady = false;
    start();
    ASSERT_TRUE(press(document, "playbutton"));
    EXPECT_EQ(advertRequests(), 1U);
    EXPECT_EQ(video->calls.count("isVideoReady"), 1U) << "frequency 1: every press is due";
    playTo(85);
    // Five more frames tell a held screen from one merely passed at 85.
    host->frames(5);
    EXPECT_EQ(document->currentFrame(), 85) << "the after-advert screen holds";
    press(document, "afterAdBtn");
    host->frames(1);
    EXPECT_EQ(document->currentLabel(), "Intro");
}

TEST_F(DocumentTest, AFailingChoiceWritesTheRecordBeforeItsSceneAndTwiceAttachedButtonsActOnce)
{
    start();
    // Each arrival at MainMenu is another chance to attach the button handlers. If they added up,
    // the one press below would run several and totalfails would pass 1.
    document->gotoAndPlay("MainMenu");
    document->gotoAndPlay("title");
    playTo(escape::Document::kTitleFrame);
    document->gotoAndPlay("MainMenu");
    ASSERT_EQ(document->currentFrame(), 93);
    press(document, "rocketlauncher");
    EXPECT_EQ(document->currentLabel(), "Rocket");
    EXPECT_EQ(stored()["rocketfail"].toNumber(), 1);
    EXPECT_EQ(stored()["totalfails"].toNumber(), 1) << "one press, one fail, however often it was attached";

    document->gotoAndPlay("title");
    playTo(escape::Document::kTitleFrame);
    EXPECT_EQ(text(document, "fails"), "1") << "the title shows the open record";
}

TEST_F(DocumentTest, ChoiceScreensLeadWhereTheirButtonsSay)
{
    struct Case {
        const char* screen;
        const char* button;
        const char* label;
        const char* fail; // "" for a right choice
    };
    // The seven rows with a fail name seven different flags, so each flag ends at 1 while
    // totalfails ends at 7. The rows may stand in any order because each jumps to its own screen
    // first.
    const Case cases[] = {
        {"MainMenu", "file", "File", ""},
        {"MainMenu", "nrg", "NrG", "nrgfail"},
        {"MainMenu", "teleporter", "Teleporter", "teleporterfail"},
        {"MainMenu", "cellphone", "Cellphone", ""},
        {"MainMenu", "drill", "Drill", ""},
        {"Closet", "nades", "Nades", "grenadefail"},
        {"Closet", "chair", "Chair", ""},
        {"RoofChoice", "rope", "Rope", "ropefail"},
        {"RoofChoice", "plungers", "Plungers", ""},
        {"RoofChoice", "parachute", "Parachute", "parachutefail"},
        {"RoofChoice", "jetpack", "JetPack", "jetpackfail"},
        {"Bathroom", "opacitator", "Opacitator", "opacitatorfail"},
        {"Bathroom", "crowbar", "Crowbar", ""},
        {"Bathroom", "mainmenu", "title", ""},
    };
    start();
    int fails = 0;
    for (const Case& c : cases) {
        document->gotoAndPlay(c.screen);
        EXPECT_FALSE(document->isPlaying()) << c.screen << " stops";
        ASSERT_TRUE(press(document, c.button)) << c.button;
        EXPECT_EQ(document->currentLabel(), c.label) << c.button;
        fails += *c.fail != 0 ? 1 : 0;
        if (*c.fail != 0) {
            EXPECT_EQ(stored()[c.fail].toNumber(), 1) << c.fail;
        }
    }
    EXPECT_EQ(stored()["totalfails"].toNumber(), fails);
}

TEST_F(DocumentTest, ALanguageButtonSetsTheLanguageAndPlaysTheTitleAgain)
{
    start();
    EXPECT_EQ(clip(document, "lang4")->currentFrame(), 1) << "English on an English phone";
    ASSERT_TRUE(press(document, "langBtn4"));
    EXPECT_EQ(ane().SpecifiedLanguage, "es");
    EXPECT_TRUE(logged("langBtn4"));
    // The second initGame shows that the services were started again, not just the timeline
    // rewound to frame 1.
    EXPECT_EQ(count("initGame"), 2U);
    EXPECT_EQ(document->currentFrame(), 1);
    playTo(escape::Document::kTitleFrame);
    host->frames(2);
    EXPECT_EQ(clip(document, "lang4")->currentFrame(), 4);
    EXPECT_EQ(clip(document, "lang8")->currentFrame(), 4);
}

TEST_F(DocumentTest, LanguageClipsFollowThePhoneAndFallBackToEnglish)
{
    struct Case {
        const char* system;
        int full;
        int shortList;
        int listFrame;
        const char* shown;
    };
    // The lists in lang8, lang4 and lang6 differ, so one language can stand on different frames:
    // zh-CN is frame 3 in the first two and frame 2 in the last.
    const Case cases[] = {
        {"zh-HK", 16, 1, 1, ""}, // traditional Chinese; the list of three holds no fifteenth entry
        {"nl", 1, 1, 1, ""}, {"pt", 2, 2, 2, "um"}, {"zh-CN", 3, 3, 2, "二"},
        {"it", 9, 1, 1, ""}, // the list is too short for Italian: the English frame
    };
    for (const Case& c : cases) {
        useSystem(mobile_test::kAndroid, c.system);
        // The document of the previous case has to leave the stage, or it would stay there beside
        // the new one.
        stage->removeChildren();
        start();
        host->frames(2);
        EXPECT_EQ(clip(document, "lang8")->currentFrame(), c.full) << c.system;
        EXPECT_EQ(clip(document, "lang4")->currentFrame(), c.shortList) << c.system;
        EXPECT_EQ(clip(document, "lang6")->currentFrame(), c.listFrame) << c.system;
        EXPECT_EQ(text(clip(document, "lang6"), "txt"), c.shown) << c.system;
        if (*c.shown != '\0') {
            auto shown = runtime::core::cast<runtime::text::TextField>(clip(document, "lang6")->getChildByName("txt"));
            ASSERT_NE(shown, nullptr);
            EXPECT_EQ(shown->textLanguage(), c.system) << "drawn in the glyph forms of its own language";
        }
    }
}

} // namespace
} // namespace escape_test
