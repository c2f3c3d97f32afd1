/*
 * Plays command lists on a stage and checks when the run goes on, when it holds and what ends it.
 * Probe events placed between the commands show how far a run has come: each one that is reached
 * raises a counter. Clicks, keys and elapsed time come from the host, and the fixture counts
 * completions. Several stories may be started on one stage within a case, so the counts carry over
 * from one to the next unless the case resets them.
 */
#include "reel/KodScripter.h"

#include "StageFixture.h"
#include "common/center/ParaCenter.h"
#include "reel/KodDialogUI.h"
#include "runtime/display/Keyboard.h"
#include "runtime/display/KeyboardEvent.h"
#include "tkit/event/MobiEvent.h"
#include "tkit/event/QoEvent.h"

#include <functional>
#include <string>
#include <vector>

using common::center::ParaCenter;
using reel::KodReel;
using runtime::core::Event;
using runtime::core::Value;
using runtime::display::Keyboard;
using runtime::display::KeyboardEvent;

namespace {

// Marks a place in a command list; it does not wait, so the commands after it run in the same
// turn.
constexpr const char* kProbe = R"({"key":"event","para":{"event":"probe"}})";
// Waits end on the frame pulse; at this rate it comes every millisecond.
constexpr double kFineFrameRate = 1000;

} // namespace

// The probe listener is added once and outlives each story, so a command of an ended run that
// still fires is counted too.
class Scripter : public reeltest::StageTest {
protected:
    void SetUp() override
    {
        StageTest::SetUp();
        stage->addEventListener("probe", [this](Event&) { ++probes; });
    }
    static void setPara(const char* name, int value) { ParaCenter::setValue(name, Value(value), false); }

    int probes = 0;
};

TEST_F(Scripter, AHundredThousandCommandsThatDoNotWaitRunInTheSameTurnWithoutDeepeningTheStack)
{
    // With no typing delay a text ends inside its own command, which lets it count among the
    // commands that do not wait.
    setPara("kr.textDelay", 0);
    constexpr int kCommands = 100000;
    // Eight kinds that do not hold the run, taken in rotation: 100000 / 8 gives 12500 of each,
    // which is the count expected below for both probes and history lines. If each command called
    // the next one, the stack would grow with the length of the list.
    const std::vector<std::string> kinds{R"({"key":"tag","para":{}})", R"({"key":"","para":{}})",
        R"({"key":"unknown","para":{}})", R"({"key":"wait","para":{"time":0}})",
        R"({"key":"wait","para":{"type":"other"}})", R"({"key":"text","para":{"text":"[cm]a"}})", kProbe,
        R"({"key":"para","para":{"paras":{"one":{"key":"story.count","value":1}}}})"};
    std::string exps = "[";
    for (int index = 0; index < kCommands; ++index) {
        exps += (index > 0 ? "," : "") + kinds[index % kinds.size()];
    }
    start(exps + "]");

    EXPECT_EQ(completes, 1) << "the last command ran inside the start";
    EXPECT_EQ(probes, kCommands / static_cast<int>(kinds.size()));
    EXPECT_EQ(KodReel::getIns()->history.size(), kCommands / kinds.size()) << "every text ended at once";
    EXPECT_EQ(ParaCenter::getValue("story.count").toNumber(), 1);
    // The number before the colon is the command's index: the probe is the seventh kind, so it
    // first comes up at index 6.
    EXPECT_TRUE(traced(R"(6:{"key":"event","para":{"event":"probe"}})")) << "each command is traced";
}

TEST_F(Scripter, AnEmptyListCompletesInsideTheStartAndOnlyOnce)
{
    start("[]");
    EXPECT_EQ(completes, 1);
    // The run is already over, so a skip, a continue and a click each have nothing left to end and
    // must not send a second completion.
    stage->skip();
    stage->continuePlay();
    host->click(5, 5);
    EXPECT_EQ(completes, 1);
}

TEST_F(Scripter, EachWaitEndsOnItsOwnConditionOnly)
{
    // One wait command's para, the one thing done while it holds, and whether that lets the probe
    // behind it run.
    struct Case {
        const char* what;
        const char* wait;
        std::function<void()> act;
        bool goesOn;
    };
    auto click = [this] { host->click(5, 5); };
    // The act takes no arguments, so this builds one with the key code inside. The code is
    // captured by value because the parameter is gone by the time the act runs.
    auto release = [this](std::uint32_t code) {
        return [this, code] { host->key(false, code, code == Keyboard::SPACE ? ' ' : 0); };
    };
    auto advance = [this](int ms) { return [this, ms] { host->advance(ms); }; };
    auto continuePlay = [this] { stage->continuePlay(); };
    auto nothing = [] {};
    // The 1000.7 rows pin the rounding: still held at 999 ms and over at 1000, so the fraction is
    // dropped. The type decides before the time does: "click" and "program" ignore a "time" given
    // beside them, while an unknown type falls back to the time and, without one, does not wait.
    const std::vector<Case> cases{
        {"a click ends a click wait", R"({"type":"click"})", click, true},
        {"so does a Space release", R"({"type":"click"})", release(Keyboard::SPACE), true},
        {"not an Enter release", R"({"type":"click"})", release(Keyboard::ENTER), false},
        {"not a Space press", R"({"type":"click"})", [this] { host->key(true, Keyboard::SPACE, ' '); }, false},
        {"nor time", R"({"type":"click","time":10})", advance(100), false},
        {"a time wait holds its whole milliseconds", R"({"time":1000.7})", advance(999), false},
        {"and then goes on", R"({"time":1000.7})", advance(1000), true},
        {"not on a click", R"({"time":1000})", click, false},
        {"a program wait ignores clicks", R"({"type":"program"})", click, false},
        {"and time", R"({"type":"program","time":5})", advance(100), false},
        {"and ends on continuePlay", R"({"type":"program"})", continuePlay, true},
        {"another type without time goes on at once", R"({"type":"other"})", nothing, true},
        {"as does a time that is not above 0", R"({"time":0})", nothing, true},
        {"or not a number", R"({"time":"soon"})", nothing, true},
    };
    host->stage()->setFrameRate(kFineFrameRate);
    for (const Case& c : cases) {
        probes = 0;
        // The program wait at the end keeps the story running after the probe, so a row that goes
        // on does not run into completion.
        start(std::string(R"([{"key":"wait","para":)") + c.wait + "}," + kProbe + "," +
            R"({"key":"wait","para":{"type":"program"}}])");
        c.act();
        EXPECT_EQ(probes, c.goesOn ? 1 : 0) << c.what;
        // Ends whatever wait is still open, so that a click or an advance in the next row cannot
        // act on this one.
        stage->stop();
    }
}

TEST_F(Scripter, AClickWaitShowsTheMarkerAndKeepsItsEndingEventFromTheRootsFurtherListeners)
{
    start(std::string(R"([{"key":"wait","para":{"type":"click"}},)") + kProbe +
        R"(,{"key":"wait","para":{"type":"click"}},)" + kProbe + "]");
    EXPECT_TRUE(markerShown());
    // These listeners join the root while the first wait is already open, and an event that ends a
    // wait must be stopped before it gets to them.
    int rootClicks = 0;
    int rootKeys = 0;
    host->stage()->addEventListener(tkit::event::MobiEvent::CLICK(), [&](Event&) { ++rootClicks; });
    host->stage()->addEventListener(KeyboardEvent::KEY_UP, [&](Event&) { ++rootKeys; });

    host->click(5, 5);
    // The second click wait opens while this click is still being handled; a count of 2 would mean
    // that one click had ended both.
    EXPECT_EQ(probes, 1);
    EXPECT_EQ(rootClicks, 0) << "the click that ended the wait stopped there";
    EXPECT_TRUE(markerShown()) << "shown again for the second wait";
    host->pressKey(Keyboard::SPACE, ' ');
    EXPECT_EQ(probes, 2);
    EXPECT_EQ(rootKeys, 0);
    EXPECT_FALSE(markerShown());
    EXPECT_EQ(completes, 1);

    host->click(5, 5);
    host->pressKey(Keyboard::SPACE, ' ');
    EXPECT_EQ(rootClicks, 1) << "with no wait, the root hears clicks again";
    EXPECT_EQ(rootKeys, 1);
}

TEST_F(Scripter, ATextHoldsTheRunUntilTheBoxEndsItAndOnlyTheBoxEndOfARunningTextCounts)
{
    setPara("kr.textDelay", 0);
    // The [wait=300] inside the text holds the box, not the script: the run stands at the text
    // command until the box reports its end, here after 300 ms.
    start(std::string(R"([{"key":"text","para":{"charaName":"Lin","text":"[wait=300]Hello"}},)") + kProbe +
        R"(,{"key":"text","para":{"text":" again"}},)" + kProbe + R"(,{"key":"wait","para":{"type":"click"}},)" +
        kProbe + "]");
    EXPECT_EQ(probes, 0);
    host->advance(299);
    EXPECT_EQ(probes, 0);
    host->advance(1);
    // In that last millisecond the first text ends, its probe fires, the second text starts and
    // ends at once, and the second probe fires; the run then stops at the click wait.
    EXPECT_EQ(probes, 2) << "a text that ends at once lets the next command run in the same turn";
    EXPECT_EQ(KodReel::getIns()->history.size(), 2U);

    // This text goes to the box directly, past the script. Its end arrives while the run is in a
    // click wait, and taking it for the end of a script text would let the third probe fire.
    stage->dialog->run("aside");
    EXPECT_EQ(probes, 2) << "a text not of the run does not end the click wait";
    host->click(5, 5);
    EXPECT_EQ(probes, 3);
    EXPECT_EQ(completes, 1);
}

TEST_F(Scripter, AfterASkipOrAStopNothingOfThatRunHappensAnyMore)
{
    setPara("kr.textDelay", 30);
    start(std::string(R"([{"key":"wait","para":{"time":500}},)") + kProbe +
        R"(,{"key":"text","para":{"text":"[show]A long line typed slowly"}},)" + kProbe + "]");
    stage->skip();
    EXPECT_EQ(completes, 1) << "complete at once";
    // 2000 ms is well past the 500 ms of the wait, so a timer that outlived the skip would run the
    // probe here.
    host->advance(2000);
    host->click(5, 5);
    EXPECT_EQ(probes, 0) << "the timed wait was cancelled";
    stage->skip();
    EXPECT_EQ(completes, 1) << "a skip with no story running sends nothing";

    start(std::string("[") + kProbe + R"(,{"key":"text","para":{"text":"[show]A long line typed slowly"}},)" + kProbe +
        "]");
    host->advance(300);
    // Kept as a yardstick: a print step that survived the skip would make the text longer during
    // the 2000 ms that follow.
    const std::string typed = stage->dialog->ui->text_content->text();
    EXPECT_FALSE(typed.empty());
    stage->skip();
    EXPECT_EQ(completes, 2);
    host->advance(2000);
    host->click(5, 5);
    host->pressKey(Keyboard::SPACE, ' ');
    EXPECT_EQ(stage->dialog->ui->text_content->text(), typed) << "no print step after the skip";
    // The one probe is the command before the text. The text itself was cut short, so it neither
    // lets the next probe run nor enters the history.
    EXPECT_EQ(probes, 1);
    EXPECT_TRUE(KodReel::getIns()->history.empty());

    // With this set, a click during typing prints the current piece up to the [r] at once and
    // leaves the next piece to the following frame. The skip falls between the two, so it has to
    // cancel that deferred step as well.
    setPara("kr.dialogClickSkip", 1);
    start(R"([{"key":"text","para":{"text":"[show]Typed slowly[r]and then more"}}])");
    host->advance(300);
    host->click(5, 5);
    EXPECT_EQ(stage->dialog->ui->text_content->text(), "Typed slowly") << "the click printed the rest of the piece";
    stage->skip();
    // Frames have to pass here, since the deferred piece could not appear without one.
    host->frames(3);
    EXPECT_EQ(stage->dialog->ui->text_content->text(), "Typed slowly") << "the piece deferred to the next frame";
    EXPECT_EQ(completes, 3);
}

TEST_F(Scripter, AStopDuringAClickWaitLeavesTheMarkerShownUntilTheNextStart)
{
    start(std::string(R"([{"key":"wait","para":{"type":"click"}},)") + kProbe + "]");
    stage->stop();
    EXPECT_TRUE(markerShown());
    // The marker is still visible, but the wait behind it is gone, so neither input may move the
    // run on.
    host->click(5, 5);
    host->pressKey(Keyboard::SPACE, ' ');
    EXPECT_EQ(probes, 0);
    EXPECT_EQ(completes, 0) << "a stop alone does not complete";

    // A program wait shows no marker of its own, so a hidden marker here can be put down to the
    // start.
    start(R"([{"key":"wait","para":{"type":"program"}}])");
    EXPECT_FALSE(markerShown());
}

TEST_F(Scripter, AHostThatSkipsOrStartsAnotherStoryFromInsideACommandEndsTheRunThere)
{
    // The listener runs inside the event command, so the skip ends the story while its command
    // loop is still at work. When the dispatch returns, the loop has to notice this and not take
    // the next command.
    stage->addEventListener("skipNow", [this](Event&) { stage->skip(); });
    start(std::string(R"([{"key":"event","para":{"event":"skipNow"}},)") + kProbe + "]");
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(probes, 0);

    // Here a whole new story starts inside the old one's command. When control returns to the old
    // loop a story is running again, so that fact alone does not tell the loop to end; it must
    // know that the run is no longer its own.
    stage->addEventListener("switch", [this](Event&) {
        start(std::string("[") + kProbe + R"(,{"key":"wait","para":{"type":"click"}},)" + kProbe + "]");
    });
    start(std::string(R"([{"key":"event","para":{"event":"switch"}},)") + kProbe + "," + kProbe + "]");
    // The old story had two probes left, so a loop that carried on would bring the count to 3.
    EXPECT_EQ(probes, 1) << "only the new story's first command ran";
    host->click(5, 5);
    EXPECT_EQ(probes, 2);
    // One completion is from the skipped story and one from the new one; the story that was
    // replaced sends none.
    EXPECT_EQ(completes, 2);
}

TEST_F(Scripter, EventAndParaCommandsReachTheHostAndTheVariableTree)
{
    Value sent;
    // The cast to a reference throws std::bad_cast for another event type, so the case also checks
    // what kind of event the host receives.
    stage->addEventListener("shopOpen", [&](Event& event) { sent = dynamic_cast<tkit::event::QoEvent&>(event).data; });
    // "paras" is given once as a list and once as an object. In the object the outer name,
    // "first", plays no part; the variable is named by the "key" inside, just as in the list.
    start(R"([{"key":"event","para":{"event":"shopOpen","eventData":{"shelf":3}}},
        {"key":"para","para":{"paras":[{"key":"kr.textDelay","value":0},{"key":"story.mood","value":"calm"}]}},
        {"key":"para","para":{"paras":{"first":{"key":"story.visits","value":2}}}}])");
    EXPECT_EQ(sent["shelf"].toNumber(), 3);
    // "kr.textDelay" in the variable tree and "textDelay" in the reel's own bag are one value, so
    // a script can change the reel's settings with a para command.
    EXPECT_EQ(KodReel::getIns()->para()["textDelay"].toNumber(), 0);
    EXPECT_EQ(ParaCenter::getValue("story.mood").toString(), "calm");
    EXPECT_EQ(ParaCenter::getValue("story.visits").toNumber(), 2);
    EXPECT_TRUE(traced("setvalue"));
}

TEST_F(Scripter, ABadCommandIsSkippedWithOneErrorLineNamingTheScriptTheIndexAndTheCauseAndTheStoryGoesOn)
{
    struct Case {
        const char* command;
        const char* cause;
    };
    // A row's position is also its command's index in the story and its line's index in errors, so
    // the order links all three. Each row gives one cause, and each must yield exactly one line.
    const std::vector<Case> cases{
        {R"({"key":"setLayer","para":{"layer":"nowhere","img":"girl","x":0,"y":0,"scaleX":1,"scaleY":1,"alpha":1,
            "bright":1}})",
            "no image layer \"nowhere\""},
        {R"({"key":"setLayer","para":{"layer":"left","img":"girl","x":0,"y":0,"scaleX":1,"scaleY":1,"alpha":1}})",
            "\"bright\" is missing"},
        {R"({"key":"setLayer","para":{"layer":"left","img":"girl","x":"far","y":0,"scaleX":1,"scaleY":1,"alpha":1,
            "bright":1}})",
            "\"x\" is not a number"},
        {R"({"key":"moveLayer","para":{"x":0,"y":0,"scaleX":1,"scaleY":1,"alpha":1,"bright":1,"transTime":5}})",
            "\"layer\" is missing"},
        {R"({"key":"moveLayer","para":{"layer":"left","x":0,"y":0,"scaleX":1,"scaleY":1,"alpha":1,"bright":1}})",
            "\"transTime\" is missing"},
        {R"({"key":"playSound","para":{"channel":"nowhere","snd":"theme","volume":1}})",
            "no sound channel \"nowhere\""},
        {R"({"key":"playSound","para":{"channel":"bgm","snd":"theme"}})", "\"volume\" is missing"},
        {R"({"key":"playSound","para":{"channel":"se","snd":"girl","volume":1}})", "girl"},
        {R"({"key":"setSoundVolume","para":{"channel":"bgm","volume":1}})", "\"transTime\" is missing"},
        {R"({"key":"stopSound","para":{}})", "\"channel\" is missing"},
        {R"({"key":"top","para":{"layer":"nowhere"}})", "no image layer \"nowhere\""},
        {R"({"key":"flash","para":{"layer":"fx","time":100}})", "\"color\" is missing"},
        {R"({"key":"flash","para":{"layer":"fx","time":100,"color":"pink"}})", "\"color\" is not a colour: pink"},
        {R"({"key":"shake","para":{"layer":"nowhere","x":1,"y":1,"d":0.5}})", "no image layer \"nowhere\""},
        {R"({"key":"shake","para":{"layer":"dialog","x":1,"y":1}})", "\"d\" is missing"},
        {R"({"key":"event","para":{}})", "\"event\" is missing"},
        {R"({"key":"para","para":{"paras":5}})", "neither a list nor an object"},
        {R"({"key":"para","para":{"paras":[{"key":"story.a","value":1},{"value":2}]}})", "\"key\" is missing"},
        {R"({"key":"text","para":{"charaName":"Lin"}})", "\"text\" is missing"},
        {R"({"key":"text","para":{"text":"[size=big]x[sizeEnd]"}})", "[size] cannot use the value \"big\""},
    };
    std::string exps = "[";
    for (const Case& c : cases) {
        exps += std::string(c.command) + ",";
    }
    // The probe stands after the last bad command, so it is reached only if none of them held or
    // ended the run.
    play(exps + kProbe + "]");

    EXPECT_EQ(probes, 1) << "the story went on past every bad command";
    EXPECT_EQ(completes, 1);
    // The loop below reads errors by the index of the case, so a differing count has to end the
    // test here.
    ASSERT_EQ(errors.size(), cases.size());
    for (std::size_t index = 0; index < cases.size(); ++index) {
        const std::string& line = errors[index];
        EXPECT_NE(line.find("one"), std::string::npos) << line;
        EXPECT_NE(line.find("command " + std::to_string(index)), std::string::npos) << line;
        EXPECT_NE(line.find(cases[index].cause), std::string::npos) << line;
    }
    errors.clear();
    // Two of the bad commands address "left" with a picture that is otherwise usable, and fail on
    // "bright" or "x". The layer is still empty, so the fields are checked before the picture is
    // set.
    EXPECT_FALSE(layer("left")->img) << "a bad command changes nothing";
    // "story.a" comes before the entry without a key, so the whole list is checked before the
    // first value is written.
    EXPECT_FALSE(ParaCenter::hasValue("story.a")) << "not even the good entries of a bad para command";
    EXPECT_FALSE(stage->getChannel("se")->sound);
}
