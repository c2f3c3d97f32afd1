// A task run over the dressing room's fixture, the game's grading and hub skins and stories of one line:
// its story with and without the skip button and Escape, the dressing room opened once however the story
// ended, grading, the after-story of a passed task, the garments announced, the way back, and the level
// check, broadcast and save on every way out, the abandoned one included; the tutorial steps it meets.

#include "../dress/DressRoomFixture.h"
#include "mirel/FloatingMessages.h"

#include "common/view/alert/YesPanel.h"
#include "mirel/Game.h"
#include "mirel/panel/grade/GradePanel.h"
#include "mirel/panel/main/MainPanel.h"
#include "mirel/panel/review/ReviewPanel.h"
#include "mirel/panel/story/StoryPanel.h"
#include "mirel/panel/story/StoryTaskItem.h"
#include "mirel/panel/task/NextScreen.h"
#include "mirel/panel/task/TaskPanel.h"
#include "mirel/panel/task/TaskStartPanel.h"
#include "reel/KodDialogUI.h"
#include "reel/KodReel.h"
#include "reel/Registration.h"
#include "runtime/audio/Mixer.h"
#include "runtime/display/Keyboard.h"
#include "runtime/io/Storage.h"
#include "tgu/TGUWaitingPanel.h"
#include "tkit/utils/Saver.h"
#include "tkit/utils/broadcast/GlobalBroadcast.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace mirel_test {
namespace {

using mirel::panel::grade::GradePanel;
using mirel::panel::main::MainPanel;
using mirel::panel::story::StoryPanel;
using mirel::panel::task::NextScreen;
using mirel::panel::task::TaskStartPanel;
using reel::KodReel;
using ::testing::ElementsAre;
using tkit::utils::Saver;

const std::filesystem::path kContent = MIREL_CONTENT;

// Tasks: the first task (a story task that awards the floral dress and the coat), a story task without
// an after-story, a work contract, a story task read before, and one whose story has a picture.
enum RunTask : std::int32_t { kFirst = 101, kStory = 102, kWork = 103, kRead = 104, kPictured = 105 };

// The run's pause before a story, the stage's fade after it, the count of the grading, a fade of a panel.
constexpr std::int64_t kStoryDelayMs = 450;
constexpr std::int64_t kFadeMs = 1100;
constexpr std::int64_t kGradingMs = 3000;
constexpr std::int64_t kPanelFadeMs = 400;

// The story box the engine is built with, and the tutorial clip of a story's start.
constexpr const char* kRunSkins = R"(clip ui.KodReelDialogUI frames 1
  place r.CharaBg as mc_charabg at 0,-200
  shape rect=0,400,800,200 fill=#fdf5e8
  text text_content dynamic 20,430,760,100 size=16 "text"
  place r.Name as ui_name at 20,400
  place r.Click as mc_click at 760,560
sprite r.CharaBg
  shape rect=0,0,800,200 fill=#e9def7
sprite r.Name
  place r.NameBg as mc_bg
  text text_name dynamic 2,2,76,20 "name"
sprite r.NameBg
  shape rect=0,0,80,24 fill=#f5b3c1
clip r.Click frames 1
  shape rect=0,0,12,12 fill=#5c2a4e
clip ui.GuideUI_7 frames 1
  shape rect=0,0,10,10 fill=#ffffff
)";

// A story of one line that waits for a click. Its line types for over a second, and, as the game's
// stories do, a key or a click while it types prints the rest at once.
constexpr const char* kOneLine = R"({"exps": [
    {"key": "para", "para": {"paras": [{"key": "kr.dialogClickSkip", "value": 1}]}},
    {"key": "text", "para": {"charaName": "", "nameSide": "left",
     "text": "[show]早上好。今天的委托人已经在楼下等着了，她说想要一身适合春天花市的衣服，越快越好。[l]"}}]})";

struct Heard : runtime::core::Object {
    int count = 0;
    void heard() { ++count; }
};

// The helpers act on shared members: start() fills run, and skipShown, confirm and pressContinue's
// grading all depend on it, so a test calls start() first or assigns run itself. A full pass goes
// start, endStory, confirm, pressContinue, and a second endStory when the task has an after-story.
class TaskRun : public DressRoomTest {
protected:
    void SetUp() override
    {
        runtime::audio::Mixer::instance().useSilent();
        reel::registerClasses();
        // Types 1 and 2 end on the story lists and type 3 on the work list. Task 101 has both an
        // after-story and two awards, while 102 has an empty afterStory, so a pass of 102 ends
        // straight after the grading.
        sheets["tasks"] = R"({"tasks": [
            {"id": 101, "name": "第一天", "type": 1, "story": "s101", "afterStory": "s101_after", "money": 95,
             "exp": 40, "ggfs": 100, "award": [10, 13], "nextTask": [""]},
            {"id": 102, "name": "约会", "type": 2, "story": "s102", "afterStory": "", "money": 50, "exp": 30,
             "ggfs": 100, "award": [11], "nextTask": [""]},
            {"id": 103, "name": "拍摄", "type": 3, "story": "s103", "afterStory": "s103_after", "money": 80,
             "exp": 20, "ggfs": 100, "award": [], "nextTask": [""]},
            {"id": 104, "name": "重温", "type": 1, "story": "s104", "afterStory": "s104_after", "money": 10,
             "exp": 5, "ggfs": 100, "award": [], "nextTask": [""]},
            {"id": 105, "name": "布景", "type": 1, "story": "s105", "afterStory": "", "money": 10, "exp": 5,
             "ggfs": 100, "award": [], "nextTask": [""]}]})";
        std::string& settings = sheets["setting2"];
        // The keys go in before the last brace of the settings and start with a comma, so the
        // object must already hold a key: {"a": 1} becomes {"a": 1, "start_task": 101, ...}.
        // start_task names the same task as kFirst.
        settings.insert(settings.rfind('}'), R"(, "start_task": 101, "fashion_add": 1.5, "max_clothes_count": 8,
            "get_ml": [0.6, 0.5, 0.4, 0.3], "max_work": 3, "abandon_money": 0.3, "worker_time": 600,
            "quick_fill": 5)");
        sheets["levels"] = R"({"datas": [{"exp": 100}, {"exp": 150}, {"exp": 200}]})";
        sheets["titles"] = R"({"titles": []})";
        // This call also builds the sheets, so every edit to them has to stand above it.
        traceMode(0);

        runtime::io::Storage::setDataFolder(root / "data");
        Saver::setGlobalSite("mirel");
        auto& library = *runtime::clip::Library::shared();
        runtime::clip::ClipReader::readText(library, kRunSkins, "run.clip", root);
        runtime::clip::ClipReader::readFile(library, kContent / "skins" / "grade.clip", kContent);
        readHubSkin();
        // The lists a run ends on, after the agency's skin, which holds their heroine.
        readSkinWithoutGuides("company.clip");
        library.markRead(std::filesystem::weakly_canonical(kContent / "skins" / "company.clip"));
        readSkinWithoutGuides("storylist.clip");
        readSkinWithoutGuides("work.clip");

        storeText(KodReel::kProjectId, R"({"init": {"imgLayer": [{"name": "bg"}], "soundChannel": []}})");
        std::string files = R"({"files": [)";
        // The comma is written before an entry, not after it: only the first entry finds the text
        // ending in an opening bracket and gets none. The list stays open here and is closed
        // below, once s105 and its picture are appended.
        for (const char* story : {"s101", "s101_after", "s102", "s103", "s103_after", "s104", "s104_after"}) {
            files += std::string(files.back() == '[' ? "" : ",") + R"({"name": ")" + story + R"(", "src": ")" + story +
                R"(.json", "para": {}})";
            // Every story in the loop has the same text, so differences between runs come from the
            // task and from the read marks, never from the story.
            storeText(story, kOneLine);
        }
        // A story with a picture of its own, loaded when the story is prepared.
        storeText("s105", R"({"exps": [{"key": "setLayer", "para": {"layer": "bg", "img": "room", "x": 0, "y": 0,
            "scaleX": 1, "scaleY": 1, "alpha": 1, "bright": 1, "mirrow": 0}}]})");
        picture("img/room.png", 80, 60, 0xFDF5E8);
        storeText(KodReel::kFileListId,
            files + R"(, {"name": "s105", "src": "s105.json", "para": {}}, {"name": "room", "src": "img/room.png"}]})");
        // The project settings, the stories and the file list are all in the resource manager by
        // now, so the engine starts with its content in place.
        KodReel::getIns()->startUp();

        // Only the two stories of task 104 count as read. The other tasks start unread, which is
        // what keeps the skip button away in their runs.
        master->storyRead = runtime::core::Value::object();
        master->storyRead["s104"] = true;
        master->storyRead["s104_after"] = true;
        opener = make<tgu::TGUPopPanel>();
        common::center::PopCenter::POP(opener);
        settle(kPanelFadeMs);
        tkit::utils::broadcast::GlobalBroadcast::addEventListener(
            mirel::Game::ROLE_INFO_CHANGE, {broadcasts.get(), &Heard::heard});
    }
    void TearDown() override
    {
        // A floating message still rising when the process ends keeps the message centre alive past it, which the leak
        // check reports: let the messages finish.
        host->advance(10000);
        runtime::audio::Mixer::instance().stopAll();
    }

    // "trace_mode" of the settings, the sheets built again.
    void traceMode(int mode)
    {
        std::string& settings = sheets["setting2"];
        const auto at = settings.find(R"("trace_mode": )");
        // The stretch replaced is the key plus a single digit, so this works for one-digit modes
        // and can be called again in the same test: 0 becomes 1, and later 1 becomes 0.
        settings.replace(at, std::string(R"("trace_mode": 0)").size(), R"("trace_mode": )" + std::to_string(mode));
        build();
    }
    // The record is named with the id plus .json, which is the src the file list gives for that
    // story: s101 is held as s101.json. The text therefore comes from the resource manager and
    // needs no file on disk.
    static void storeText(const std::string& id, const std::string& text)
    {
        auto record = make<common::net::resource::ResourceVo>(id + ".json");
        record->setData(runtime::core::Value(text));
        common::manager::RM::getInstance()->add(record);
    }
    // A run of the task, started as its opener starts it, its story prepared and begun.
    Ref<TaskStartPanel> start(std::int32_t taskId)
    {
        run = make<TaskStartPanel>(master->enterTask(taskId), opener);
        run->step1_prepareTask();
        settle(kStoryDelayMs);
        return run;
    }
    // The engine has one stage, which a run takes as its child while a story plays. Comparing the
    // parent with this run also tells its story apart from one played by another owner.
    bool storyOn() const { return KodReel::getIns()->stage->parent() == run.get(); }
    bool skipShown() const { return run->ui->parent() == run.get(); }
    void escape()
    {
        // The key is released as well as pressed, so a test that calls this twice, once for the
        // story and once for the after-story, sends a fresh press each time.
        host->key(true, runtime::display::Keyboard::ESCAPE);
        host->key(false, runtime::display::Keyboard::ESCAPE);
        host->frames(1);
    }
    // The story's end, as its last click or a skip brings it, and the stage's fade.
    void endStory()
    {
        KodReel::getIns()->stage->skip();
        settle(kFadeMs);
    }
    Ref<DressPanel> openRoom() const
    {
        // The room is looked up in the singleton registry and not created by the question, so the
        // result is null before the room opens and after it has closed for good.
        return std::dynamic_pointer_cast<DressPanel>(
            tkit::utils::core::Singleton::entry(typeid(mirel::panel::dress::DressPanel)));
    }
    // The room sends what its confirmation (or, with zuobi, the forced pass) sends; the grading runs out.
    Ref<GradePanel> confirm(bool zuobi)
    {
        auto dressing = openRoom();
        EXPECT_TRUE(dressing);
        // zuobi has to be set before the event, because the grading is made while the event is
        // dispatched: the panel is read from the run on the very next line. True forces a pass.
        // The local handle keeps the room valid although the run closes it.
        dressing->zuobi = zuobi;
        dressing->dispatchEvent(runtime::core::Event(std::string(DressPanel::OVER_DRESS)));
        auto grading = run->gradePanel;
        settle(kGradingMs);
        return grading;
    }
    void pressContinue(const Ref<GradePanel>& grading)
    {
        press(grading->ui->btn_continue);
        settle(kPanelFadeMs);
    }
    std::vector<std::string> messages() { return risenMessages(*host, *host->stage()); }
    // Despite the name, a panel anywhere in the pop centre's list counts, not only the uppermost
    // one. Two panels can therefore both be on top at the same moment, as the waiting panel and
    // the opener are.
    bool onTop(const Ref<tgu::TGUPopPanel>& panel) const
    {
        const auto& panels = common::center::PopCenter::getInstance()->panels();
        return std::find(panels.begin(), panels.end(), panel) != panels.end();
    }
    // Tells that the record has been saved at least once under the site set in SetUp, not how
    // often.
    bool saved() const { return !Saver::getAuto("master").isNothing(); }

    // A plain panel in place of the list a player would start the task from. It is popped in SetUp
    // so that a run has something to dismiss.
    Ref<tgu::TGUPopPanel> opener;
    // Held past the run's end, so that a test can still read members such as gradePanel after the
    // run has closed and lost its registration.
    Ref<TaskStartPanel> run;
    Ref<Heard> broadcasts = make<Heard>();
};

TEST_F(TaskRun, AFirstStoryShowsNoSkipButtonAndItsEndOpensTheDressingRoomOnce)
{
    start(kStory);
    EXPECT_EQ(TaskStartPanel::getIns(), run);
    EXPECT_FALSE(onTop(opener)) << "the opener leaves once the story is prepared";
    EXPECT_TRUE(storyOn());
    EXPECT_FALSE(skipShown());
    // The mark is already set while the story plays, yet no skip button is shown: the button goes
    // by the mark as it stood before this start.
    EXPECT_TRUE(master->storyRead["s102"].toBoolean());

    escape();
    EXPECT_TRUE(storyOn()) << "outside trace mode Escape does not skip the task's story";

    endStory();
    EXPECT_FALSE(storyOn());
    // The fade lowers the alpha of the stage that later stories share, so it has to be full again
    // or the after-story would play unseen.
    EXPECT_EQ(KodReel::getIns()->stage->alpha(), 1);
    const auto dressing = openRoom();
    ASSERT_TRUE(dressing);
    EXPECT_EQ(dressing->mode, DressPanel::kTask);
    EXPECT_TRUE(onTop(dressing));
    // The figure is kept as well as the room, because a singleton room opened twice would still be
    // the same pointer.
    const auto dressed = dressing->poseMan;

    // A second end of the same story finds nobody listening: one room, built once.
    KodReel::getIns()->stage->dispatchEvent(runtime::core::Event(std::string(runtime::core::Event::COMPLETE)));
    // The first opening needed the stage's fade to pass, so the same time is given here before
    // concluding that no second one came.
    settle(kFadeMs);
    EXPECT_EQ(openRoom(), dressing);
    EXPECT_EQ(dressing->poseMan, dressed);
}

TEST_F(TaskRun, TheRoomsStoryLogHoldsTheTasksStory)
{
    // Only this test opens the log, so its skin is read here and not in SetUp. It must be in the
    // library before the button is pressed.
    runtime::clip::ClipReader::readFile(
        *runtime::clip::Library::shared(), kContent / "skins" / "review.clip", kContent);
    start(kStory);
    endStory();
    settle(kPanelFadeMs);
    press(openRoom()->ui->btn_review);
    settle(kPanelFadeMs);
    const auto& panels = common::center::PopCenter::getInstance()->panels();
    ASSERT_FALSE(panels.empty());
    const auto storyLog = std::dynamic_pointer_cast<mirel::panel::review::ReviewPanel>(panels.back());
    ASSERT_TRUE(storyLog);
    // The log holds the spoken text without the [show] and [l] marks, and the para entry that
    // precedes the text adds no line of its own.
    EXPECT_THAT(storyLog->his,
        ElementsAre(reel::KodScriptVo::DialogLine{
            "", "早上好。今天的委托人已经在楼下等着了，她说想要一身适合春天花市的衣服，越快越好。"}));
}

TEST_F(TaskRun, EachRunAnswersForItselfUntilItCloses)
{
    EXPECT_FALSE(TaskStartPanel::hasIns());
    const auto first = make<TaskStartPanel>(master->enterTask(kStory), opener);
    EXPECT_EQ(TaskStartPanel::getIns(), first) << "registered from its construction";
    const auto second = make<TaskStartPanel>(master->enterTask(kWork), opener);
    first->showOutAndRemove();
    settle(kPanelFadeMs);
    EXPECT_EQ(TaskStartPanel::getIns(), second) << "a run closing late leaves the next one's registration";
    // No settle follows, because a run gives up its registration as soon as it begins to close,
    // not when its fade is over.
    second->showOutAndRemove();
    EXPECT_FALSE(TaskStartPanel::hasIns());
}

TEST_F(TaskRun, TheWaitingPanelCountsTheStorysFilesUntilItIsPrepared)
{
    // start() is not used here, since it would settle past the loading state that the next lines
    // look at.
    run = make<TaskStartPanel>(master->enterTask(kPictured), opener);
    run->step1_prepareTask();
    auto waiting = tgu::TGUWaitingPanel::getIns();
    EXPECT_TRUE(onTop(waiting));
    EXPECT_EQ(waiting->ui->text_text->text(), "载入中...");
    EXPECT_TRUE(onTop(opener)) << "the opener stays until the story is prepared";
    loadAll();
    // The text of s105 is already in the resource manager, so the one file counted is its picture,
    // room.png.
    EXPECT_EQ(waiting->ui->text_text->text(), "载入中...(1/1)") << "the file now loading, of the files";
    settle(kStoryDelayMs);
    EXPECT_FALSE(onTop(waiting));
    EXPECT_FALSE(onTop(opener));
    EXPECT_TRUE(storyOn());
}

TEST_F(TaskRun, AStoryReadBeforeShowsTheSkipButtonWhichEndsIt)
{
    start(kRead);
    ASSERT_TRUE(skipShown());
    press(run->ui->btn_skip);
    // Checked before any time passes: the button goes at once, while the stage still has its fade
    // to run.
    EXPECT_FALSE(skipShown());
    settle(kFadeMs);
    EXPECT_FALSE(storyOn());
    EXPECT_TRUE(openRoom());
}

TEST_F(TaskRun, EscapeSkipsTheTaskStoryInTraceModeOnlyAndTheAfterStoryAlways)
{
    for (const int mode : {1, 0}) {
        SCOPED_TRACE(mode);
        traceMode(mode);
        // The first round marks s103 and s103_after as read. Without this reset the second round
        // would show the skip button and fail the check that the after-story is read for the first
        // time.
        master->storyRead = runtime::core::Value::object();
        start(kWork);
        escape();
        if (mode == 1) {
            settle(kFadeMs);
            EXPECT_TRUE(openRoom()) << "Escape skipped the story";
        } else {
            EXPECT_TRUE(storyOn());
            endStory();
        }
        // The pass is forced because a failed grade would end the run without the after-story.
        pressContinue(confirm(true));
        ASSERT_TRUE(storyOn()) << "the after-story plays";
        EXPECT_FALSE(skipShown()) << "read for the first time";
        escape();
        // Two fades follow one another here: the stage's 1100 ms and then a panel's 400 ms.
        settle(kFadeMs + kPanelFadeMs);
        EXPECT_FALSE(storyOn());
        EXPECT_FALSE(TaskStartPanel::hasIns()) << "the run is over";
        messages();
    }
}

TEST_F(TaskRun, APassedFirstTaskPlaysItsAfterStoryAnnouncesItsGarmentsInOrderAndGoesHome)
{
    master->flag = 0;
    // 90 is 10 short of the first level's 100. The task's 40 makes 130, which is still below the
    // next entry's 150, so exactly one level is gained.
    master->setExp(90);
    start(kFirst);
    endStory();
    const auto grading = confirm(true);
    EXPECT_FALSE(openRoom()) << "the room is closed for good once the grading has the figure";
    EXPECT_TRUE(onTop(grading));
    EXPECT_TRUE(master->task(kFirst)->complete) << "the grading finished the task before the run goes on";
    pressContinue(grading);
    EXPECT_FALSE(onTop(grading));
    ASSERT_TRUE(storyOn());
    EXPECT_TRUE(master->storyRead["s101_after"].toBoolean());
    // Grading has already finished the task, but listeners hear nothing yet: the broadcast belongs
    // to the way out, after the after-story.
    EXPECT_EQ(broadcasts->count, 0);

    endStory();
    EXPECT_FALSE(TaskStartPanel::hasIns());
    EXPECT_EQ(master->flag, 1);
    EXPECT_TRUE(onTop(MainPanel::getIns()));
    EXPECT_EQ(master->level, 1) << "40 experience on top of 90 is a level";
    EXPECT_EQ(broadcasts->count, 1);
    EXPECT_TRUE(saved());
    // The garments come in the order of the task's award list, 10 and then 13, and the save is
    // announced after them.
    EXPECT_THAT(messages(), ElementsAre("获得了 【碎花裙】", "获得了 【风衣】", "游戏自动保存成功!"));
}

TEST_F(TaskRun, AFailedGradeEndsTheRunWithoutTheAfterStoryOrTheGarments)
{
    start(kFirst);
    endStory();
    // Without zuobi the figure is graded as the room opened it, with no garment chosen, and that
    // does not pass.
    pressContinue(confirm(false));
    EXPECT_FALSE(storyOn());
    EXPECT_FALSE(TaskStartPanel::hasIns());
    EXPECT_FALSE(master->task(kFirst)->complete);
    EXPECT_EQ(master->flag, 1) << "the first task returns to the hub street even when it failed";
    EXPECT_TRUE(onTop(MainPanel::getIns()));
    EXPECT_EQ(broadcasts->count, 1);
    EXPECT_TRUE(saved());
    EXPECT_THAT(messages(), ElementsAre("游戏自动保存成功!"));
}

TEST_F(TaskRun, APassedTaskWithoutAnAfterStoryEndsRightAfterGrading)
{
    start(kStory);
    endStory();
    pressContinue(confirm(true));
    EXPECT_FALSE(storyOn());
    EXPECT_FALSE(TaskStartPanel::hasIns());
    EXPECT_TRUE(onTop(StoryPanel::getIns())) << "a story task ends on new story task lists";
    EXPECT_THAT(messages(), ElementsAre("获得了 【衬衫】", "游戏自动保存成功!"));
}

TEST_F(TaskRun, AbandoningEndsWithoutGradingYetStillChecksTheLevelBroadcastsAndSaves)
{
    // 120 is already past the first level's 100, but setExp leaves the level as it is. Abandoning
    // brings no experience, so the level of 1 expected below can only come from the check on the
    // way out.
    master->setExp(120);
    const auto money = master->money1();
    start(kWork);
    endStory();
    // The handle is kept because the room leaves the registry when it is dropped, and the pop
    // centre is asked about this same panel afterwards.
    auto dressing = openRoom();
    ASSERT_TRUE(dressing);
    dressing->dispatchEvent(runtime::core::Event(std::string(DressPanel::DROP_DRESS)));
    settle(kPanelFadeMs);
    EXPECT_FALSE(run->gradePanel);
    EXPECT_FALSE(openRoom());
    EXPECT_FALSE(onTop(dressing));
    EXPECT_FALSE(TaskStartPanel::hasIns());
    EXPECT_FALSE(master->task(kWork)->complete);
    EXPECT_EQ(master->money1(), money);
    EXPECT_EQ(master->level, 1);
    EXPECT_EQ(broadcasts->count, 1);
    EXPECT_TRUE(saved());
    EXPECT_TRUE(onTop(mirel::panel::task::TaskPanel::getIns())) << "a work contract ends on a new work list";
}

TEST_F(TaskRun, TheTutorialsSecondTaskSendsThePlayerHomeAndAStorysStartShowsClipSeven)
{
    master->guide = 7;
    start(kWork);
    EXPECT_THAT(guideClips(*run), ElementsAre("ui.GuideUI_7"));
    EXPECT_EQ(master->guide, 8);

    // Changed in the middle of the run, since the next screen is chosen only at its end. A work
    // contract would lead to the work list, but step 5 comes first: it turns to 6 and sends the
    // player to the hub, whose own clip moves it on to 6.5.
    master->guide = 5;
    endStory();
    pressContinue(confirm(true));
    endStory();
    EXPECT_TRUE(onTop(MainPanel::getIns()));
    EXPECT_EQ(master->guide, 6.5) << "step 6 reached the hub, which showed its own clip and moved on";
}

TEST_F(TaskRun, TheStoryListsAfterARunThatRaisesTheLevelShowTheLocksOfTheNewLevel)
{
    // Level 3 with the experience of level 4, and a main task that asks level 4.
    constexpr std::int32_t kNeedsFour = 106;
    // The fourth entry is the one that matters: at level 3 the entry at index 3 applies, and its
    // 250 is met exactly by the experience set below. The three entries of SetUp have nothing for
    // that level.
    sheets["levels"] = R"({"datas": [{"exp": 100}, {"exp": 150}, {"exp": 200}, {"exp": 250}]})";
    std::string& tasks = sheets["tasks"];
    // The last closing bracket is the one of the tasks array, as those of the nextTask lists come
    // earlier, so the new task lands at the end of the array. The sheets must be built again for
    // it to count.
    tasks.insert(tasks.rfind(']'), R"(, {"id": 106, "name": "橱窗", "type": 1, "story": "s104", "needLevel": 4})");
    build();
    master->level = 3;
    master->setExp(250);
    master->enterTask(kRead);
    master->enterTask(kNeedsFour);
    // Rows that are hidden or carry no task are passed over, and the result is null when the task
    // has no visible row. That is why the callers assert a row before using it.
    const auto row = [](const StoryPanel& lists, std::int32_t id) {
        for (const auto& item : lists.ui->list_task->itemArray()) {
            auto shown = std::dynamic_pointer_cast<mirel::panel::story::StoryTaskItem>(item);
            if (shown && shown->visible() && shown->task() && shown->task()->id == id) {
                return shown;
            }
        }
        return Ref<mirel::panel::story::StoryTaskItem>();
    };
    auto before = StoryPanel::getIns();
    common::center::PopCenter::POP(before);
    settle(kPanelFadeMs);
    ASSERT_TRUE(row(*before, kNeedsFour) && row(*before, kRead));
    // mc_unlock is visible on a row that is still locked: the task needs level 4 and the record is
    // at 3, although its experience already suffices for 4.
    EXPECT_TRUE(row(*before, kNeedsFour)->mc_unlock->visible());

    press(row(*before, kRead));
    settle(kStoryDelayMs);
    ASSERT_TRUE(TaskStartPanel::hasIns()) << "an open row starts its task";
    // This run was made by the row and not by start(), so it is fetched here for the helpers that
    // read run.
    run = TaskStartPanel::getIns();
    endStory();
    ASSERT_TRUE(openRoom());
    openRoom()->dispatchEvent(runtime::core::Event(std::string(DressPanel::DROP_DRESS)));
    settle(kPanelFadeMs);

    auto after = StoryPanel::getIns();
    // The old lists are still held by before, so the new ones cannot reuse their address and the
    // comparison is reliable.
    EXPECT_NE(after, before) << "the lists the run left were discarded";
    EXPECT_TRUE(onTop(after));
    EXPECT_EQ(master->level, 4);
    ASSERT_TRUE(row(*after, kNeedsFour));
    EXPECT_FALSE(row(*after, kNeedsFour)->mc_unlock->visible()) << "the locks are those of the level the run gave";
}

TEST_F(TaskRun, TheNextScreenIsChosenByTheFirstRuleThatApplies)
{
    struct Case {
        const char* what;
        // A double because the tutorial also has half steps, such as 6.5.
        double guide;
        std::int32_t task;
        NextScreen::Kind next;
        double guideAfter;
        double flagAfter;
    };
    // The rows follow the order of the rules. The first row uses the first task at step 5 and
    // expects the flag to stay 0, which shows that the tutorial rule wins and the rule of the
    // first task is not applied as well.
    const Case cases[] = {
        {"tutorial step 5, whatever the task", 5, kFirst, NextScreen::Kind::Hub, 6, 0},
        {"the first task", 8, kFirst, NextScreen::Kind::Hub, 8, 1},
        {"a story task", 8, kRead, NextScreen::Kind::StoryLists, 8, 0},
        {"a second kind of story task", 8, kStory, NextScreen::Kind::StoryLists, 8, 0},
        {"a work contract", 8, kWork, NextScreen::Kind::WorkList, 8, 0},
    };
    for (const auto& c : cases) {
        // Choosing a screen can change the record: the first case leaves guide at 6 and the second
        // leaves flag at 1. Both are therefore set anew for each case.
        master->guide = c.guide;
        master->flag = 0;
        EXPECT_EQ(NextScreen::after(*master->enterTask(c.task), *master, kFirst), c.next) << c.what;
        EXPECT_EQ(master->guide, c.guideAfter) << c.what;
        EXPECT_EQ(master->flag, c.flagAfter) << c.what;
        const std::map<NextScreen::Kind, Ref<tgu::TGUPopPanel>> screens = {{NextScreen::Kind::Hub, MainPanel::getIns()},
            {NextScreen::Kind::StoryLists, StoryPanel::getIns()},
            {NextScreen::Kind::WorkList, mirel::panel::task::TaskPanel::getIns()}};
        // panelFor has to hand out the very instance that the screen's own getIns returns, not a
        // second panel of the same kind.
        EXPECT_EQ(NextScreen::panelFor(c.next), screens.at(c.next)) << c.what;
    }
}

} // namespace
} // namespace mirel_test
