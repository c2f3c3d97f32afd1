/*
 * Drives a KodDialog built from a small skin written as text through its mark-up, typing, waits,
 * fades and name plate. SetUp reads the skin into the shared library before it makes the dialog,
 * then counts the dialog's COMPLETE events. A test hands text to run() or runPara(), moves the
 * host's clock or sends clicks and keys, and reads back the field, the formats and the count.
 * Typing delay and click skip are values in ParaCenter; with a delay of 0, text that meets no wait
 * is finished by the time run() returns.
 */
#include "reel/KodDialog.h"

#include "ReelFixture.h"
#include "common/center/ParaCenter.h"
#include "common/driver/StageDriver.h"
#include "reel/KodDialogUI.h"
#include "runtime/clip/ClipReader.h"
#include "runtime/clip/Library.h"
#include "runtime/display/Keyboard.h"
#include "runtime/display/KeyboardEvent.h"
#include "tkit/event/MobiEvent.h"
#include "tkit/ui/SkinError.h"
#include "tkit/utils/json/Json.h"

#include <functional>
#include <string>
#include <vector>

using common::center::ParaCenter;
using reel::KodDialog;
using runtime::core::make;
using runtime::core::Ref;
using runtime::core::Value;
using runtime::display::Keyboard;
using runtime::display::KeyboardEvent;

namespace {

// The box is 400 wide; the plate, 80 wide, stands 30 from its left; the text is #336699 at 18 px.
constexpr const char* kSkins = R"(clip ui.KodReelDialogUI frames 1
  place dlg.CharaBg as mc_charabg at 0,-100
  shape rect=0,0,400,120 fill=#202020
  text text_content dynamic 20,40,360,70 size=18 color=#336699 "placeholder"
  place dlg.Name as ui_name at 30,0
  place dlg.Click as mc_click at 370,100
sprite dlg.CharaBg
  shape rect=0,0,100,100 fill=#888888
sprite dlg.Name
  place dlg.NameBg as mc_bg
  text text_name dynamic 4,2,72,20 "name"
sprite dlg.NameBg
  shape rect=0,0,80,24 fill=#aa3344
clip dlg.Click frames 6
  shape rect=0,0,20,10 fill=#ffffff
    key 1 y=0
    key 6 y=6
clip dlg.NoText frames 1
  place dlg.Name as ui_name
)";
// These values repeat numbers from the skin text above and must change with it. They give the
// plate's place on the right as 400 - 30 - 80 = 290.
constexpr std::uint32_t kSkinColor = 0x336699;
constexpr double kSkinSize = 18;
constexpr double kPlateX = 30;
constexpr double kPlateWidth = 80;
constexpr double kBoxWidth = 400;
// One frame of the stage's default rate, the step on which fades move.
constexpr int kFrameMs = 42;

} // namespace

// The counter of COMPLETE events runs on through a whole test, so a test with several texts
// compares it with an earlier value or expects the running total.
class KodDialogTest : public reeltest::ReelTest {
protected:
    void SetUp() override
    {
        ReelTest::SetUp();
        // The dialog looks its skin up in the shared library while it is being made, so the skin
        // has to be read first.
        runtime::clip::ClipReader::readText(*runtime::clip::Library::shared(), kSkins, "dialog.clip", {});
        stage = runtime::display::Stage::current()->self<runtime::display::Stage>();
        common::driver::StageDriver::startup(stage);
        dialog = make<KodDialog>();
        stage->addChild(dialog);
        dialog->addEventListener(runtime::core::Event::COMPLETE, [this](runtime::core::Event&) { ++completes; });
    }

    std::string shown() const { return dialog->ui->text_content->text(); }
    runtime::text::TextFormat formatAt(int index) const
    {
        // The range is one character long, so each check sees the format of that character alone.
        return dialog->ui->text_content->getTextFormat(index, index + 1);
    }
    static void setPara(const char* name, int value) { ParaCenter::setValue(name, Value(value), false); }
    // What the field shows after each step of `ms`, for as many steps.
    std::vector<std::string> shownEvery(int ms, int steps)
    {
        std::vector<std::string> seen;
        for (int step = 0; step < steps; ++step) {
            host->advance(ms);
            seen.push_back(shown());
        }
        return seen;
    }
    static Value json(const char* text) { return tkit::utils::json::Json::decode(text); }
    void clickAnywhere() { host->click(5, 5); }
    // Counts the clicks and key releases that reach the root's listeners of the default priority.
    void hearOnRoot(int& heard)
    {
        // The listener holds a reference to the caller's counter, so the counter must live as long
        // as events can reach the stage. Clicks and key releases add to the same number.
        const runtime::core::Listener hear = [&heard](runtime::core::Event&) { ++heard; };
        stage->addEventListener(tkit::event::MobiEvent::CLICK(), hear);
        stage->addEventListener(KeyboardEvent::KEY_UP, hear);
    }
    void release(std::uint32_t key) { host->key(false, key); }

    Ref<runtime::display::Stage> stage;
    Ref<KodDialog> dialog;
    int completes = 0;
};

TEST_F(KodDialogTest, BuildsFromTheLibrarySkinHiddenAndWritesOnlyMissingDefaults)
{
    // SetUp has already made a dialog, and making it wrote these two defaults.
    EXPECT_EQ(ParaCenter::getValue("kr.textDelay").toInt(), 30);
    EXPECT_EQ(ParaCenter::getValue("kr.dialogClickSkip").toInt(), 0);
    EXPECT_FALSE(dialog->visible());
    EXPECT_EQ(dialog->alpha(), 0);
    EXPECT_FALSE(dialog->ui->ui_name->visible());
    EXPECT_EQ(dialog->ui->ui_name->text_name->text(), "");
    EXPECT_FALSE(dialog->ui->mc_click->visible());
    EXPECT_EQ(shown(), "");
    // The format stack starts with one entry, the base format taken from the skin's text field.
    ASSERT_EQ(dialog->textFormat.size(), 1U);
    EXPECT_EQ(dialog->textFormat[0].color, kSkinColor);
    EXPECT_EQ(dialog->textFormat[0].size, kSkinSize);
    EXPECT_EQ(dialog->ui->ori_x, kPlateX);

    // Zero is a value too: the second dialog must tell a setting of 0 from one that is missing, or
    // it would put 30 back.
    setPara("kr.textDelay", 0);
    make<KodDialog>();
    EXPECT_EQ(ParaCenter::getValue("kr.textDelay").toInt(), 0) << "a value a script set stays";
}

TEST_F(KodDialogTest, ASkinWithoutTheTextFieldFailsNamingIt)
{
    // This skin has the name plate but no text_content, and it is passed to the constructor in
    // place of the library's default one.
    auto skin = runtime::clip::Library::shared()->create("dlg.NoText");
    try {
        make<KodDialog>(skin);
        FAIL() << "no error";
    } catch (const tkit::ui::SkinError& error) {
        EXPECT_NE(std::string(error.what()).find("text_content"), std::string::npos) << error.what();
    }
}

TEST_F(KodDialogTest, MarkUpAtOnceWithoutTyping)
{
    setPara("kr.textDelay", 0);
    ParaCenter::setValue("nvzhuName", Value("Mia"), false);
    // An equals sign outside brackets is plain text, [r] breaks the line, [cm] clears what came
    // before it, and {nvzhuName} is replaced by its ParaCenter value. Doubled or empty brackets
    // leave no trace, and an unknown tag loses its brackets but keeps its letters.
    const struct {
        const char* text;
        const char* shows;
    } cases[] = {
        {"1+1=2", "1+1=2"},
        {"a=b[r]c=d", "a=b\nc=d"},
        {"old[cm]new", "new"},
        {"[[Hi]]{nvzhuName}[]", "HiMia"},
        {"[unknown]x", "unknownx"},
    };
    for (const auto& c : cases) {
        // run() appends to what is shown, so each case needs the field emptied first.
        dialog->reset();
        const int before = completes;
        dialog->run(c.text);
        EXPECT_EQ(shown(), c.shows) << c.text;
        EXPECT_EQ(completes, before + 1) << c.text << " ends in the same turn";
    }
}

TEST_F(KodDialogTest, TypesOneCharacterPerDelayAndAppendsToWhatIsShown)
{
    dialog->run("Hello");
    // The first character appears within run() itself, so "Hello" needs four more delays of 30 ms,
    // 120 ms in all.
    EXPECT_EQ(shown(), "H");
    EXPECT_EQ(shownEvery(30, 4), (std::vector<std::string>{"He", "Hel", "Hell", "Hello"}));
    EXPECT_EQ(completes, 1);

    // Whole characters only: no half of an ideograph, a mark apart from its letter, or a broken family.
    dialog->run("中e\u0301\U0001F468\u200D\U0001F469!");
    // The new text joins the old, and its first character again comes at once.
    EXPECT_EQ(shown(), "Hello中");
    // Three steps finish the text: the e with its accent, the two emoji joined by U+200D, and the
    // exclamation mark each count as one character.
    EXPECT_EQ(shownEvery(30, 3),
        (std::vector<std::string>{"Hello中e\u0301", "Hello中e\u0301\U0001F468\u200D\U0001F469",
            "Hello中e\u0301\U0001F468\u200D\U0001F469!"}));
    EXPECT_EQ(completes, 2);
}

TEST_F(KodDialogTest, FormatsStackAndAnEndTagRemovesTheTopWhicheverPushedIt)
{
    setPara("kr.textDelay", 0);
    // The stack grows to base, colour, size. [colorEnd] removes the top entry, which is the size,
    // so C is still red but back at 18. The first [sizeEnd] then removes the colour, and the
    // second finds only the base format and leaves it.
    dialog->run("[color=#ff0000]A[size=30]B[colorEnd]C[sizeEnd][sizeEnd]D");
    EXPECT_EQ(shown(), "ABCD");
    EXPECT_EQ(formatAt(0).color, 0xFF0000U);
    EXPECT_EQ(formatAt(0).size, kSkinSize);
    EXPECT_EQ(formatAt(1).size, 30);
    EXPECT_EQ(formatAt(2).color, 0xFF0000U) << "the colour outlives the size its end tag removed";
    EXPECT_EQ(formatAt(2).size, kSkinSize);
    EXPECT_EQ(formatAt(3).color, kSkinColor) << "the base format is never removed";

    // A format left open carries into the next text, until a reset.
    dialog->run("[align=center][color=00ff00]E");
    dialog->run("F");
    // Index 5 is the F, after A to E. It has the colour and alignment that the text before it left
    // open; the colour was given without a hash sign.
    EXPECT_EQ(formatAt(5).color, 0x00FF00U);
    EXPECT_EQ(formatAt(5).align, runtime::text::TextAlign::Center);
    dialog->reset();
    dialog->run("G");
    EXPECT_EQ(formatAt(0).color, kSkinColor);
}

TEST_F(KodDialogTest, AValueATagCannotUseIsOneErrorLineAndKeepsTheStackBalanced)
{
    setPara("kr.textDelay", 0);
    // Four values cannot be used: red, big, soon, and the missing one of the last [wait]. Each
    // gives one error and none stops the text; the two bad waits do not wait at all.
    dialog->run("[color=red]A[size=big]B[sizeEnd]C[colorEnd]D[wait=soon]E[wait]F");
    EXPECT_EQ(shown(), "ABCDEF");
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(errors.size(), 4U);
    EXPECT_EQ(formatAt(2).color, kSkinColor);
}

TEST_F(KodDialogTest, TimedWaitHoldsItsMilliseconds)
{
    setPara("kr.textDelay", 0);
    dialog->run("a[wait=500]b");
    // One millisecond short of the wait nothing more is shown; the step to exactly 500 ends it.
    host->advance(499);
    EXPECT_EQ(shown(), "a");
    host->advance(1);
    EXPECT_EQ(shown(), "ab");
    EXPECT_EQ(completes, 1);
}

TEST_F(KodDialogTest, ClickWaitEndsOnAClickOrSpaceReleaseThatGoesNoFurther)
{
    setPara("kr.textDelay", 0);
    int rootHeard = 0;
    // A root listener from before the wait began hears only what does not end it, as one added after does.
    int heardEarlier = 0;
    // These listeners join the stage before the wait starts and the one below joins after, so the
    // test covers both orders of registration.
    hearOnRoot(heardEarlier);
    dialog->run("a[l]b[l]c");
    stage->addEventListener(tkit::event::MobiEvent::CLICK(), [&](runtime::core::Event&) { ++rootHeard; });
    EXPECT_TRUE(dialog->ui->mc_click->visible());
    EXPECT_TRUE(dialog->ui->mc_click->isPlaying()) << "the animated marker plays while shown";

    // Enter does not end a click wait, so its release passes on to the stage's other listeners.
    release(Keyboard::ENTER);
    EXPECT_EQ(shown(), "a");
    EXPECT_EQ(heardEarlier, 1) << "a release of another key goes on";
    // The click ends the first wait, and "b" follows in the same turn up to the second [l].
    // Neither counter moves, because the dialog keeps the click to itself.
    clickAnywhere();
    EXPECT_EQ(shown(), "ab");
    EXPECT_EQ(rootHeard, 0);
    release(Keyboard::SPACE);
    EXPECT_EQ(shown(), "abc");
    EXPECT_EQ(heardEarlier, 1);
    EXPECT_FALSE(dialog->ui->mc_click->visible());
    EXPECT_FALSE(dialog->ui->mc_click->isPlaying());
    EXPECT_EQ(completes, 1);
    // With no wait left the click reaches both listeners: rootHeard goes to 1 and heardEarlier
    // from 1 to 2.
    clickAnywhere();
    EXPECT_EQ(rootHeard, 1) << "no listener is left behind";
    EXPECT_EQ(heardEarlier, 2);
}

TEST_F(KodDialogTest, WithClickSkipAnyReleaseOrClickCompletesThePieceButNotTheNextClickWait)
{
    setPara("kr.dialogClickSkip", 1);
    int rootHeard = 0;
    int heardEarlier = 0;
    hearOnRoot(heardEarlier);
    dialog->run("Hello[l]World");
    stage->addEventListener(KeyboardEvent::KEY_UP, [&](runtime::core::Event&) { ++rootHeard; });
    // The typing delay is still the default 30 ms, so only "H" is shown when the key is released.
    // With click skip on, any key will do, Enter included, and the piece is filled up to the [l].
    release(Keyboard::ENTER);
    EXPECT_EQ(shown(), "Hello");
    EXPECT_EQ(rootHeard, 0) << "the release that completes a piece goes no further";
    // Frames pass before the check, so a click wait that took the same release for its own would
    // have ended by now and its marker would be hidden.
    host->frames(2);
    EXPECT_TRUE(dialog->ui->mc_click->visible()) << "the release did not end the click wait";
    clickAnywhere();
    EXPECT_EQ(shown(), "HelloW");
    // The click before this one ended the wait and started the next piece with "W"; this one
    // completes that piece.
    clickAnywhere();
    EXPECT_EQ(shown(), "HelloWorld");
    host->frames(1);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(heardEarlier, 0) << "nor does it reach a root listener from before the text";

    setPara("kr.dialogClickSkip", 0);
    dialog->run("abc");
    clickAnywhere();
    // The new text starts behind "HelloWorld" with its first letter. With click skip off the click
    // goes on to the stage instead of completing the piece.
    EXPECT_EQ(shown(), "HelloWorlda") << "without click skip a click changes nothing";
    EXPECT_EQ(heardEarlier, 1);
}

TEST_F(KodDialogTest, ShowFadesInBeforeTypingAndCostsNothingOnAnOpaqueBox)
{
    setPara("kr.textDelay", 0);
    auto& backdrop = *dialog->ui->mc_charabg;
    dialog->run("[show]Hi");
    EXPECT_TRUE(dialog->visible());
    EXPECT_EQ(shown(), "");
    // Half of the 200 ms fade, where the alpha must lie strictly between 0 and 1.
    host->advance(100);
    EXPECT_GT(dialog->alpha(), 0);
    EXPECT_LT(dialog->alpha(), 1);
    EXPECT_EQ(backdrop.alpha(), dialog->alpha()) << "the backdrop follows the box";
    // Together with the 100 ms above this makes 242 ms, the full fade plus one frame, because the
    // alpha moves only on frames and may reach 1 a step after the 200 ms.
    host->advance(200 - 100 + kFrameMs);
    EXPECT_EQ(dialog->alpha(), 1);
    EXPECT_EQ(shown(), "Hi");
    EXPECT_EQ(completes, 1);

    // The box is already opaque, so [show] does not wait, and the text completes before run()
    // returns.
    dialog->run("[show]!");
    EXPECT_EQ(completes, 2);

    dialog->run("[hide]");
    host->advance(200 + kFrameMs);
    EXPECT_FALSE(dialog->visible());
    EXPECT_FALSE(backdrop.visible());
    EXPECT_EQ(completes, 3);
}

TEST_F(KodDialogTest, NothingOfAStoppedOrSkippedTextRunsOn)
{
    struct Case {
        const char* name;
        const char* text;
        int clickSkip;
        // Brings the text to the wait that the stop or skip cuts.
        std::function<void()> reach;
        bool skip;
    };
    // The cases cover each state a text can be cut in: while typing, after a click has completed a
    // piece, in a timed wait, in a click wait and during a fade. Typing runs at the default delay,
    // so "abc" is still unfinished when the cut comes.
    const std::vector<Case> cases = {
        {"typing, stopped", "abc[r]d", 0, [] {}, false},
        {"typing, skipped", "abc[r]d", 0, [] {}, true},
        {"completed by a click, stopped", "abc[r]d", 1, [this] { clickAnywhere(); }, false},
        {"completed by a click, skipped", "abc[r]d", 1, [this] { clickAnywhere(); }, true},
        {"timed wait", "a[wait=100]b", 0, [] {}, true},
        {"click wait", "a[l]b", 0, [] {}, true},
        {"fade, skipped", "a[show]b", 0, [] {}, true},
    };
    for (const Case& c : cases) {
        dialog->reset();
        setPara("kr.dialogClickSkip", c.clickSkip);
        dialog->run(c.text);
        c.reach();
        const std::string before = shown();
        c.skip ? dialog->skip() : dialog->stop();
        clickAnywhere();
        release(Keyboard::SPACE);
        // A click, a release of space and a full second would carry on any wait left behind; the
        // longest one in the cases is the 200 ms fade.
        host->advance(1000);
        EXPECT_EQ(shown(), before) << c.name;
        // The counter is not set back between cases, so a COMPLETE from one case would fail the
        // later ones as well.
        EXPECT_EQ(completes, 0) << c.name;
    }
}

TEST_F(KodDialogTest, AStopDuringAFadeSetsItsEndStateAndASkipLetsItFinishWithoutRunningOn)
{
    dialog->run("[show]x");
    host->advance(kFrameMs);
    dialog->stop();
    // One frame into the fade, stop() jumps straight to its end state, and the "x" after it is
    // never typed.
    EXPECT_EQ(dialog->alpha(), 1);
    EXPECT_TRUE(dialog->visible());

    dialog->run("[hide]y");
    host->advance(kFrameMs);
    dialog->skip();
    // skip() leaves the fade running, so the rest of its time has to pass before the box is
    // hidden. The "y" behind it still does not appear.
    host->advance(200 + kFrameMs);
    EXPECT_EQ(dialog->alpha(), 0);
    EXPECT_FALSE(dialog->visible());
    EXPECT_EQ(shown(), "");
    EXPECT_EQ(completes, 0);
}

TEST_F(KodDialogTest, AHundredThousandPiecesThatDoNotWaitRunInOneTurn)
{
    std::string text;
    // Two tags in each of 50,000 rounds make 100,000 pieces. A dialog that called itself for each
    // next piece would nest that deep and could run out of stack.
    for (int piece = 0; piece < 50000; ++piece) {
        text += "[color=#ff0000][colorEnd]";
    }
    dialog->run(text + "[l]end");
    EXPECT_TRUE(dialog->ui->mc_click->visible());
    clickAnywhere();
    // The typing delay is the default here, so only the first letter of "end" stands after the
    // click.
    EXPECT_EQ(shown(), "e");
}

TEST_F(KodDialogTest, NamePlateSidesAndTheHistoryOfEachText)
{
    setPara("kr.textDelay", 0);
    ParaCenter::setValue("nvzhuName", Value("Mia"), false);
    auto& plate = *dialog->ui->ui_name;
    const auto plateArea = [&] { return plate.mc_bg->getBounds(&plate); };
    // Measured while the background is not yet mirrored, in the plate's own coordinates, so moving
    // the plate does not change it.
    const runtime::geom::Rectangle leftArea = plateArea();

    dialog->runPara(json(R"({"charaName": "{nvzhuName}", "nameSide": "right", "text": "Hello"})"));
    EXPECT_TRUE(plate.visible());
    EXPECT_EQ(plate.text_name->text(), "Mia");
    EXPECT_EQ(plate.x(), kBoxWidth - kPlateX - kPlateWidth);
    // The background is mirrored by a negative scale. That alone would swing it to the other side
    // of its origin, so it must also be shifted to cover the same area.
    EXPECT_LT(plate.mc_bg->scaleX(), 0);
    EXPECT_EQ(plateArea(), leftArea) << "the mirrored background covers the same area";

    dialog->runPara(json(R"({"charaName": "", "text": "!"})"));
    EXPECT_FALSE(plate.visible());
    // No side is given here, and the plate returns to the left with its background unmirrored, so
    // the side of an earlier text does not stick.
    dialog->runPara(json(R"({"charaName": "Ann", "text": "[cm]Hi"})"));
    EXPECT_EQ(plate.x(), kPlateX);
    EXPECT_GT(plate.mc_bg->scaleX(), 0);

    const auto& history = reel::KodReel::getIns()->history;
    ASSERT_EQ(history.size(), 3U);
    EXPECT_EQ(history[0].name, "Mia");
    EXPECT_EQ(history[0].content, "Hello");
    EXPECT_EQ(history[1].name, "Mia") << "a hidden plate keeps its old text";
    // An entry holds all that the field showed at the end of its text, not only the part just
    // added: "!" was appended to "Hello". The [cm] of the third text cleared the field, so its
    // entry is "Hi" alone.
    EXPECT_EQ(history[1].content, "Hello!");
    EXPECT_EQ(history[2].content, "Hi");
}
