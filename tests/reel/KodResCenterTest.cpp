/*
 * Follows a preparation from request to completion: the script's text is loaded unless the text
 * store has it, its commands are searched for pictures and sounds, and these are loaded in turn.
 * The cases write files or store texts, call prepare on a Caller and let loadAll finish the
 * pending loads. They then read the caller's counts, the centre's loader and flag, and the
 * collected error lines. Stores and singletons are shared within a case, so what one preparation
 * leaves behind decides what the next has to load.
 */
#include "reel/KodResCenter.h"

#include "ReelFixture.h"
#include "common/manager/RM.h"
#include "runtime/display/BitmapData.h"

#include <algorithm>
#include <string>
#include <vector>

using common::manager::RM;
using reel::KodReel;
using reel::KodResCenter;
using reeltest::Caller;
using runtime::core::make;

namespace {

// No "kodSrc": every file loads from its "src" as it stands.
constexpr const char* kProject = R"({"init":{"imgLayer":[{"name":"_bg"}]}})";
// Four commands name two different files, since "hall" appears twice; the expected total of 2
// below comes from this.
constexpr const char* kIntro = R"({"exps":[
    {"key":"setLayer","para":{"layer":"_bg","img":"hall"}},
    {"key":"playSound","para":{"channel":"bgm","snd":"theme","loop":1}},
    {"key":"text","para":{"charaName":"Lin","text":"[show]Welcome."}},
    {"key":"setLayer","para":{"layer":"_bg","img":"hall"}}]})";

} // namespace

// Each case starts with three registered files. A case that needs others stores a new list and
// calls startUp again, which adds to these names: "side" below still finds "hall" though its own
// list lacks it.
class Preparation : public reeltest::ReelTest {
protected:
    void SetUp() override
    {
        ReelTest::SetUp();
        startUp(kProject, R"({"files":[
            {"name":"intro","src":"stories/intro.json","para":{}},
            {"name":"hall","src":"img/hall.png"},{"name":"theme","src":"snd/theme.mp3"}]})");
    }
};

TEST_F(Preparation, TheScriptLoadsFirstThenItsPicturesAndSoundsWhoseProgressAloneIsReported)
{
    writeText("stories/intro.json", kIntro);
    writePicture("img/hall.png", 40, 30);
    writeSound("snd/theme.mp3");
    auto center = KodResCenter::makeIns();
    auto caller = make<Caller>();
    caller->prepare("intro");

    EXPECT_FALSE(center->prepared);
    EXPECT_EQ(KodReel::getIns()->script->name, "intro");
    // The script object is in place as soon as prepare returns, but its command list stays empty
    // until the text has arrived.
    EXPECT_TRUE(KodReel::getIns()->script->exps.empty());
    ASSERT_TRUE(center->curLoader);
    EXPECT_EQ(center->curLoader->filesTotal(), 1) << "the script's own load comes first";
    EXPECT_TRUE(traced("prepareAndCheckScript: intro"));
    EXPECT_TRUE(traced("startPrepare"));
    loadAll();

    EXPECT_EQ(caller->completes, 1);
    EXPECT_TRUE(center->prepared);
    EXPECT_EQ(KodReel::getIns()->script->exps.size(), 4U);
    EXPECT_FALSE(KodReel::getIns()->script->transparent);
    // This has to come first, because all_of is true for an empty range and would pass with no
    // progress at all.
    ASSERT_FALSE(caller->progressTotals.empty());
    EXPECT_TRUE(std::all_of(caller->progressTotals.begin(), caller->progressTotals.end(), [](int total) {
        return total == 2;
    })) << "no progress while the script loads; the picture named twice loads once";
    // This is a different loader from the one above, whose total was 1: the script and its
    // resources are loaded by two loaders, one after the other, through the same field.
    EXPECT_EQ(center->curLoader->filesLoaded(), 2);

    auto picture = center->getImg("hall");
    ASSERT_TRUE(picture->bitmapData());
    EXPECT_EQ(picture->bitmapData()->width(), 40);
    EXPECT_TRUE(picture->smoothing());
    EXPECT_NE(picture, center->getImg("hall")) << "a new bitmap every time";
    auto sound = center->getSound("theme");
    EXPECT_EQ(sound->name(), "theme");
    EXPECT_TRUE(sound->sound());
    EXPECT_TRUE(errors.empty());

    // The script text stays, so the next preparation skips its load; pictures and sounds load again.
    caller->prepare("intro");
    EXPECT_TRUE(traced("alreadyPrepare"));
    // The total can be read without a loadAll in between, because with the text at hand prepare
    // goes straight to the loader for the picture and the sound.
    EXPECT_EQ(center->curLoader->filesTotal(), 2);
    loadAll();
    EXPECT_EQ(caller->completes, 2);

    // Clearing drops the pictures, the sounds and the loader but keeps the script text, so a later
    // preparation of "intro" can still skip that load.
    KodReel::getIns()->removeStageResources();
    EXPECT_FALSE(RM::PIC->hasResource("hall"));
    EXPECT_FALSE(RM::SND->hasResource("theme"));
    EXPECT_TRUE(RM::TXT->hasResource("intro"));
    EXPECT_FALSE(center->curLoader);
}

TEST_F(Preparation, AScriptInTheTextStoreWithNothingToLoadIsReadyInsideTheCall)
{
    // "aside" is in no file list, so its completion also shows that the text store is asked before
    // the list.
    storeText("aside", R"({"exps":[{"key":"text","para":{"text":"Hm."}}]})");
    auto caller = make<Caller>();
    caller->prepare("aside");
    EXPECT_EQ(caller->completes, 1);
    EXPECT_TRUE(caller->progressTotals.empty());
    EXPECT_TRUE(KodResCenter::makeIns()->prepared);
    EXPECT_EQ(KodReel::getIns()->script->exps.size(), 1U);
    EXPECT_FALSE(traced("startPrepare"));
    // With nothing pending, this gives a second, late completion the chance to show itself.
    loadAll();
    EXPECT_EQ(caller->completes, 1);
}

TEST_F(Preparation, TheTransparentFlagComparesLooselyWithOneAndDecidesTheBackground)
{
    // Being truthy is not enough: 1, "1" and true equal 1 loosely, while 2 and "yes" do not. The
    // last entry has no "para" at all and must count as opaque instead of failing.
    const std::vector<std::pair<std::string, bool>> cases = {
        {R"("para":{"transparent":1})", true},
        {R"("para":{"transparent":"1"})", true},
        {R"("para":{"transparent":true})", true},
        {R"("para":{"transparent":0})", false},
        {R"("para":{"transparent":"yes"})", false},
        {R"("para":{"transparent":2})", false},
        {R"("para":{})", false},
        {R"("other":1)", false},
    };
    auto caller = make<Caller>();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const std::string name = "s" + std::to_string(i);
        // The stored text and the empty command list make prepare finish within the call, so
        // startScript may follow below without a loadAll.
        storeText(name, R"({"exps":[]})");
        storeText(KodReel::kFileListId,
            R"({"files":[{"name":")" + name + R"(","src":")" + name + R"(.json",)" + cases[i].first + "}]}");
        // The list is read at startUp, so storing a new one has no effect on the flag until this
        // runs.
        KodReel::getIns()->startUp();
        caller->prepare(name);
        EXPECT_EQ(KodReel::getIns()->script->transparent, cases[i].second) << cases[i].first;
        KodReel::getIns()->startScript();
        EXPECT_EQ(KodReel::getIns()->stage->bg->visible(), cases[i].second) << cases[i].first;
    }
}

TEST_F(Preparation, APreparationReplacedBeforeItsEndNeverCompletesNorDisturbsTheNextOne)
{
    writeText("stories/intro.json", kIntro);
    writeText("stories/side.json", R"({"exps":[{"key":"setLayer","para":{"img":"hall"}}]})");
    writePicture("img/hall.png", 4, 4);
    writeSound("snd/theme.mp3");
    storeText(KodReel::kFileListId, R"({"files":[{"name":"side","src":"stories/side.json"}]})");
    KodReel::getIns()->startUp();
    storeText("aside", R"({"exps":[]})");

    // Replaced by one that is ready at once, and by one that loads too.
    for (const std::string next : {"aside", "side"}) {
        auto first = make<Caller>();
        auto second = make<Caller>();
        // This preparation is still waiting for its text when the next one replaces it. Its load
        // may yet finish during loadAll, and that late result must reach neither caller nor change
        // the current script.
        first->prepare("intro");
        second->prepare(next);
        loadAll();
        EXPECT_EQ(first->completes, 0) << next;
        EXPECT_TRUE(first->progressTotals.empty()) << next;
        EXPECT_EQ(second->completes, 1) << next;
        EXPECT_EQ(KodReel::getIns()->script->name, next);
        // "side" needs one picture and "aside" nothing, yet a loader exists in both rounds. A
        // total of 2 would mean that the files of "intro" had been taken over.
        EXPECT_EQ(KodResCenter::makeIns()->curLoader->filesTotal(), next == "side" ? 1 : 0) << next;
        EXPECT_TRUE(KodResCenter::makeIns()->prepared);
        // The abandoned load may have left its text in the store, and then the second round would
        // begin past the script's own load.
        RM::TXT->remove("intro");
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(Preparation, AScriptOrFileMissingFromTheListOrUnloadableNamesItselfInAnErrorLine)
{
    // Without retries a failed load is final at its first attempt.
    common::SysSetting::maxRetry = 0;
    writePicture("img/hall.png", 4, 4);
    writeSound("snd/theme.mp3");
    struct Case {
        std::string name;
        // The script file's text, when it is written at all.
        std::string text;
        // The start of the expected line; what follows it is left open.
        std::string error;
        // Whether the preparation still ends as ready despite the error.
        bool completes;
    };
    // An unlisted file is reported and passed over, so "extra" completes. A listed file that fails
    // to load, as in "gone", holds the completion back, and so does a script that cannot be read.
    // The names differ from row to row, so no case can find its text left in the store by an
    // earlier one.
    const std::vector<Case> cases = {
        {"absent", "", "story script absent is not in the file list", false},
        {"intro", "", "story file stories/intro.json of script intro cannot be loaded", false},
        {"broken", R"({"exps":[)", "story script broken is not JSON", false},
        {"flat", R"({"exps":{}})", "story script flat has no command list", false},
        {"extra", R"({"exps":[{"key":"setLayer","para":{"img":"ghost"}},{"key":"x","para":{"img":"hall"}}]})",
            "story file ghost of script extra is not in the file list", true},
        {"gone", R"({"exps":[{"key":"playSound","para":{"snd":"lost"}}]})",
            "story file snd/lost.mp3 of script gone cannot be loaded", false},
    };
    storeText(KodReel::kFileListId, R"({"files":[{"name":"intro","src":"stories/intro.json"},
        {"name":"broken","src":"stories/broken.json"},{"name":"flat","src":"stories/flat.json"},
        {"name":"extra","src":"stories/extra.json"},{"name":"gone","src":"stories/gone.json"},
        {"name":"hall","src":"img/hall.png"},{"name":"lost","src":"snd/lost.mp3"}]})");
    KodReel::getIns()->startUp();
    for (const Case& each : cases) {
        if (!each.text.empty()) {
            writeText("stories/" + each.name + ".json", each.text);
        }
        errors.clear();
        auto caller = make<Caller>();
        caller->prepare(each.name);
        loadAll();
        ASSERT_EQ(errors.size(), 1U) << each.name;
        EXPECT_TRUE(errors[0].starts_with(each.error)) << errors[0];
        EXPECT_EQ(caller->completes, each.completes ? 1 : 0) << each.name;
        EXPECT_EQ(KodResCenter::makeIns()->prepared, each.completes) << each.name;
    }
    // Of these scripts only "extra" names "hall", and it does so in a command with the unknown key
    // "x", so files are collected whatever the key is.
    EXPECT_TRUE(RM::PIC->hasResource("hall")) << "the listed picture of a script with an unlisted one still loads";
}
