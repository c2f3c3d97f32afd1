#include "ClipTestStage.h"

#include "runtime/clip/ClipReader.h"
#include "runtime/clip/Library.h"
#include "runtime/clip/MovieClip.h"
#include "runtime/core/Log.h"
#include "runtime/core/Registry.h"
#include "runtime/display/Stage.h"
#include "runtime/tween/Ease.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace runtime::clip {
namespace {

namespace fs = std::filesystem;

class Playback : public ClipTestStage {
protected:
    void SetUp() override { read({"playback.clip"}); }

    core::Ref<MovieClip> onStage(const std::string& name)
    {
        auto clip = core::cast<MovieClip>(library_->create(name));
        EXPECT_NE(clip, nullptr) << name;
        stage_->addChild(clip);
        return clip;
    }
};

TEST_F(Playback, ScriptRunsOncePerArrivalAfterItsChildrenExist)
{
    auto clip = onStage("t.Five");
    std::vector<int> seen; // the frame of each run, with whether `box` existed
    clip->addFrameScript(3, [&] { seen.push_back(clip->getChildByName("box") ? 3 : -3); });
    frames(1); // frame 1 arrives: its lines and script run
    EXPECT_EQ(clip->currentFrame(), 1);
    frames(2);
    EXPECT_EQ(clip->currentFrame(), 3);
    EXPECT_EQ(seen, (std::vector<int>{3}));
    frames(5); // round once more
    EXPECT_EQ(seen, (std::vector<int>{3, 3}));
    clip->stop();
    frames(10); // holding runs nothing again
    EXPECT_EQ(seen, (std::vector<int>{3, 3}));
    clip->gotoAndStop(1);
    clip->gotoAndStop(3); // a jump from outside any script runs the script before it returns
    EXPECT_EQ(seen, (std::vector<int>{3, 3, 3}));
    clip->gotoAndStop(3); // no arrival: it is there already
    EXPECT_EQ(seen.size(), 3U);
}

TEST_F(Playback, JumpInAScriptRunsTheTargetAfterTheScriptReturns)
{
    auto clip = onStage("t.Five");
    std::vector<std::string> log;
    clip->addFrameScript(2, [&] {
        log.push_back("2 begins");
        clip->gotoAndStop(4);
        EXPECT_EQ(clip->currentFrame(), 4);
        EXPECT_EQ(clip->getChildByName("box") != nullptr, true); // the target's children exist at once
        log.push_back("2 ends");
    });
    clip->addFrameScript(4, [&] { log.push_back("4"); });
    frames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"2 begins", "2 ends", "4"}));
    frames(3);
    EXPECT_EQ(clip->currentFrame(), 4);
}

TEST_F(Playback, ChildKeepsItsIdentityInsideItsSpanAndIsRebuiltOutside)
{
    auto clip = onStage("t.Spans");
    clip->gotoAndStop(3);
    auto middle = clip->getChildByName("middle");
    auto always = clip->getChildByName("always");
    ASSERT_NE(middle, nullptr);
    int heard = 0;
    middle->addEventListener("poke", [&](core::Event&) { ++heard; });
    clip->gotoAndStop(6);
    EXPECT_EQ(clip->getChildByName("middle"), middle);
    middle->dispatch("poke");
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(clip->getChildByName("score"), nullptr) << "a text field keeps its span too";
    clip->gotoAndStop(4);
    EXPECT_NE(clip->getChildByName("score"), nullptr);
    clip->gotoAndStop(9);
    EXPECT_EQ(clip->getChildByName("middle"), nullptr);
    EXPECT_NE(clip->getChildByName("late"), nullptr);
    clip->gotoAndStop(2);
    EXPECT_NE(clip->getChildByName("middle"), nullptr);
    EXPECT_NE(clip->getChildByName("middle"), middle);
    EXPECT_EQ(clip->getChildByName("always"), always);
    // Depth follows the order of writing, whatever order the children came in.
    EXPECT_EQ(clip->getChildIndex(*always), 0);
    EXPECT_EQ(clip->getChildIndex(*clip->getChildByName("middle")), 1);
}

TEST_F(Playback, ChildMovedElsewhereByCodeStaysWhereItWasPut)
{
    auto clip = onStage("t.Spans");
    clip->gotoAndStop(3);
    auto middle = clip->getChildByName("middle");
    ASSERT_NE(middle, nullptr);
    auto holder = stage_->addChild(core::make<display::Sprite>());
    holder->addChild(middle); // as a component wraps a skin child
    clip->gotoAndStop(9);
    EXPECT_EQ(middle->parent(), holder.get()) << "the end of its span does not pull it out of its new parent";
}

TEST_F(Playback, NestedClipPlaysOnWhileItsParentHolds)
{
    auto holder = onStage("t.Holder");
    auto inner = core::cast<MovieClip>(holder->getChildByName("inner"));
    ASSERT_NE(inner, nullptr);
    frames(3);
    EXPECT_EQ(holder->currentFrame(), 1);
    EXPECT_FALSE(holder->isPlaying());
    EXPECT_EQ(inner->currentFrame(), 3);
    frames(2);
    EXPECT_EQ(inner->currentFrame(), 1); // it loops
}

TEST_F(Playback, ClipThatLeftItsTimelineOrTheStageRunsNoMoreScripts)
{
    auto parent = onStage("t.Parent");
    auto inner = core::cast<MovieClip>(parent->getChildByName("inner"));
    int runs = 0;
    inner->addFrameScript(2, [&] { ++runs; });
    frames(2);
    EXPECT_EQ(runs, 1);
    frames(2); // parent on 4: the span 1-3 has ended
    EXPECT_EQ(parent->getChildByName("inner"), nullptr);
    int before = inner->currentFrame();
    frames(8);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(inner->currentFrame(), before);

    auto alone = onStage("t.Five");
    int aloneRuns = 0;
    alone->addFrameScript(2, [&] { ++aloneRuns; });
    alone->addFrameScript(1, [&] { stage_->removeChild(*alone); });
    frames(6);
    EXPECT_EQ(aloneRuns, 0);

    // Taken off and put back before its first frame's turn came: the turn still comes, once.
    auto moved = core::cast<MovieClip>(library_->create("t.Five"));
    int firstRuns = 0;
    moved->addFrameScript(1, [&] { ++firstRuns; });
    stage_->addChild(moved);
    stage_->removeChild(*moved);
    frames(1);
    EXPECT_EQ(firstRuns, 0) << "off the stage it runs nothing";
    stage_->addChild(moved);
    frames(2);
    EXPECT_EQ(firstRuns, 1);
    EXPECT_EQ(moved->currentFrame(), 2);
}

TEST_F(Playback, ChainOfJumpsInScriptsDoesNotDeepenTheStack)
{
    auto clip = onStage("t.Ping");
    constexpr int kJumps = 100000;
    int jumps = 0;
    std::uintptr_t first = 0;
    std::uintptr_t deepest = 0;
    auto bounce = [&](int to) {
        int marker = 0;
        auto here = reinterpret_cast<std::uintptr_t>(&marker);
        if (first == 0) {
            first = here;
        }
        deepest = std::min(deepest == 0 ? here : deepest, here);
        if (++jumps < kJumps) {
            clip->gotoAndStop(to);
        }
    };
    clip->addFrameScript(1, [&] { bounce(2); });
    clip->addFrameScript(2, [&] { bounce(1); });
    frames(1);
    EXPECT_EQ(jumps, kJumps);
    constexpr std::uintptr_t kFewFrames = 16 * 1024;
    EXPECT_LT(first - deepest, kFewFrames);
}

TEST_F(Playback, KeysEaseBetweenValues)
{
    auto clip = onStage("t.Eased");
    struct Case {
        const char* child;
        int frame;
        double x;
    };
    const Case cases[] = {
        {"linear", 1, 0},
        {"linear", 6, 50},
        {"linear", 11, 100},
        {"in", 6, 100 * tween::Ease::cubicIn(0.5)},
        {"in", 11, 100},
        {"step", 10, 0},
        {"step", 11, 100},
        {"held", 3, 7},
        {"held", 11, 7},
    };
    for (const Case& c : cases) {
        clip->gotoAndStop(c.frame);
        EXPECT_NEAR(clip->getChildByName(c.child)->x(), c.x, 1e-9) << c.child << " on " << c.frame;
    }
    auto held = clip->getChildByName("held");
    clip->gotoAndStop(3);
    EXPECT_EQ(held->y(), 0); // before its first key a setting keeps the child's own value
    clip->gotoAndStop(8);
    EXPECT_NEAR(held->y(), 11, 1e-9);
    EXPECT_NEAR(held->alpha(), 0.75, 1e-9); // from the child's own alpha 1 towards the key's 0.5 over 1..11
}

TEST_F(Playback, CameraMovesOnlyTheLayersThatAreNotFixed)
{
    auto shot = onStage("t.Shot");
    auto tree = shot->getChildByName("tree");
    auto title = shot->getChildByName("title");
    EXPECT_DOUBLE_EQ(tree->x(), 100); // centred on the view's middle: as authored
    shot->gotoAndStop(11);
    // Zoom 2 about the centre 150,50: the point 100,100 goes to (100-150)*2+100, (100-50)*2+50.
    EXPECT_DOUBLE_EQ(tree->x(), 0);
    EXPECT_DOUBLE_EQ(tree->y(), 150);
    EXPECT_DOUBLE_EQ(tree->scaleX(), 2);
    EXPECT_DOUBLE_EQ(title->x(), 10);
    EXPECT_DOUBLE_EQ(title->scaleX(), 1);
    shot->gotoAndStop(6); // halfway: centre 125,50, zoom 1.5
    EXPECT_DOUBLE_EQ(tree->x(), (100 - 125) * 1.5 + 100);
}

TEST_F(Playback, StopAndEventLinesRunOnTheirFrames)
{
    auto clip = onStage("t.Lines");
    int events = 0;
    clip->addEventListener("reached", [&](core::Event&) { ++events; });
    frames(6);
    EXPECT_EQ(events, 1);
    EXPECT_EQ(clip->currentFrame(), 3);
    EXPECT_FALSE(clip->isPlaying());
}

TEST_F(Playback, KeyThatShowsAnotherSymbolKeepsTheName)
{
    auto clip = onStage("t.Swap");
    clip->gotoAndStop(5);
    auto who = clip->getChildByName("who");
    ASSERT_NE(core::cast<MovieClip>(who), nullptr);
    EXPECT_EQ(core::cast<MovieClip>(who)->totalFrames(), 5);
    clip->gotoAndStop(2);
    EXPECT_EQ(core::cast<MovieClip>(clip->getChildByName("who")), nullptr);
}

// A frame named by a key is gone to on that key only, and belongs to the symbol then shown: a later key
// that names no frame leaves the playhead where it is, and one that shows another symbol starts it on
// its first frame.
TEST_F(Playback, KeysGoToTheFrameTheyNameAndNoOther)
{
    ClipReader::readText(*library_,
        "clip t.Ten frames 10\n"
        "clip t.Other frames 10\n"
        "clip t.Acts frames 40\n"
        "  place t.Ten as who\n"
        "    key 5  frame=4 play=loop\n"
        "    key 10 visible=1\n"
        "    key 15 do=t.Other play=once\n"
        "    key 25 mirror=1\n"
        "    key 30 do=t.Ten frame=6\n"
        "    key 35 do=t.Other\n"
        "  place t.Ten as posed frame=3\n"
        "    key 20 do=t.Other\n",
        "acts.clip", kFixtures);
    auto acts = onStage("t.Acts");
    auto nested = [&](const char* name) { return core::cast<MovieClip>(acts->getChildByName(name)); };
    struct Step {
        int frame;    // the parent's frame, gone to
        int playFor;  // stage frames played there
        int expected; // the frame of `who` then
        bool playing;
    };
    const Step steps[] = {
        {5, 0, 4, true},                   // frame= with play= plays on from there
        {5, 3, 7, true}, {10, 0, 7, true}, // a key that keeps the symbol and names no frame
        {15, 0, 1, true}, // another symbol, on its first frame, not on the frame named for the one before
        {15, 12, 10, false}, {25, 0, 10, false}, // held where play=once ended it
        {30, 0, 6, false},                       // frame= alone is a pose
        {35, 0, 1, true}, {5, 0, 4, true}, // back before the keys that changed the symbol: made anew, at its frame
    };
    for (const Step& step : steps) {
        acts->gotoAndStop(step.frame);
        frames(step.playFor);
        auto who = nested("who");
        ASSERT_NE(who, nullptr);
        EXPECT_EQ(who->currentFrame(), step.expected) << "on " << step.frame << " after " << step.playFor;
        EXPECT_EQ(who->isPlaying(), step.playing) << "on " << step.frame << " after " << step.playFor;
    }
    acts->gotoAndStop(19);
    EXPECT_EQ(nested("posed")->currentFrame(), 3);
    acts->gotoAndStop(20);
    EXPECT_EQ(nested("posed")->symbol()->name, "t.Other");
    EXPECT_EQ(nested("posed")->currentFrame(), 1) << "the child's own frame= was the placed symbol's";
}

class SceneClass : public MovieClip {
public:
    bool boxInConstructed = false;
    int scripted = 0;

protected:
    void constructed() override
    {
        MovieClip::constructed();
        boxInConstructed = getChildByName("box") != nullptr;
        addFrameScript(1, {this, &SceneClass::first});
    }

private:
    void first()
    {
        ++scripted;
        stop();
    }
};

TEST_F(Playback, ClassOfASymbolFindsItsChildrenInConstructed)
{
    core::Registry::add<SceneClass>("t.Scene");
    auto scene = core::cast<SceneClass>(library_->create("t::Scene"));
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(scene->boxInConstructed);
    EXPECT_EQ(scene->totalFrames(), 4);
    stage_->addChild(scene);
    frames(3);
    EXPECT_EQ(scene->scripted, 1);
    EXPECT_EQ(scene->currentFrame(), 1);
}

// `class=NAME`: every such symbol is an object of that one class, built from its own timeline.
TEST_F(Playback, SymbolsSharingARegisteredClassKeepTheirOwnTimelines)
{
    core::Registry::add<SceneClass>("t.Scene");
    ClipReader::readText(*library_,
        "clip lang.Short frames 2 class=t.Scene\n  place t.Box as box\n"
        "clip lang.Long frames 6 class=t.Scene\n  text line static 0,0,50,20 6 \"six\"\n"
        "clip lang.Lost frames 3 class=t.Nothing\n",
        "shared.clip", kFixtures);
    auto shorter = core::cast<SceneClass>(library_->create("lang.Short"));
    auto longer = core::cast<SceneClass>(library_->create("lang.Long"));
    ASSERT_TRUE(shorter && longer);
    EXPECT_EQ(shorter->totalFrames(), 2);
    EXPECT_TRUE(shorter->boxInConstructed);
    EXPECT_EQ(longer->totalFrames(), 6);
    EXPECT_FALSE(longer->boxInConstructed);
    stage_->addChild(longer);
    frames(1);
    EXPECT_EQ(longer->scripted, 1);
    longer->gotoAndStop(6);
    EXPECT_NE(longer->getChildByName("line"), nullptr);
    // A class registered under no name shows the symbol without it.
    auto lost = core::cast<MovieClip>(library_->create("lang.Lost"));
    ASSERT_NE(lost, nullptr);
    EXPECT_EQ(core::cast<SceneClass>(lost), nullptr);
    EXPECT_EQ(lost->totalFrames(), 3);
}

TEST_F(Playback, CreatingWhatIsNoSymbolGivesNullAndADebugLine)
{
    std::vector<std::string> lines;
    core::Log::setVerbose(true);
    auto previous = core::Log::setSink([&](core::Log::Level, std::string_view line) { lines.emplace_back(line); });
    EXPECT_EQ(library_->create("t.Nothing"), nullptr);
    core::Log::setSink(previous);
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_NE(lines[0].find("t.Nothing"), std::string::npos);
}

TEST_F(Playback, LabelsNameFrames)
{
    auto library = core::make<Library>();
    ClipReader::readText(*library, "clip t.L frames 9\n  label 3 go\n  label 7 end\n", "labels.clip", kFixtures);
    auto clip = core::cast<MovieClip>(library->create("t.L"));
    stage_->addChild(clip);
    clip->gotoAndStop("end");
    EXPECT_EQ(clip->currentFrame(), 7);
    EXPECT_EQ(clip->currentFrameLabel(), "end");
    clip->gotoAndStop(5);
    EXPECT_EQ(clip->currentLabel(), "go");
    EXPECT_EQ(clip->currentFrameLabel(), "");
    clip->gotoAndPlay("go");
    EXPECT_TRUE(clip->isPlaying());
    EXPECT_THROW(clip->gotoAndStop("nowhere"), std::invalid_argument);
}

} // namespace
} // namespace runtime::clip
