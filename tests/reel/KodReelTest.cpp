/*
 * Starts the reel singleton from two stored JSON texts, a project and a file list, and checks what
 * it builds from them and when it lets a script start. The fixture stores a text and startUp reads
 * it, so the order of these two steps decides what each assertion sees. A script start needs two
 * things: a preparation that its Caller has seen complete, and a stage made by startUp.
 */
#include "reel/KodReel.h"

#include "ReelFixture.h"
#include "reel/KodResCenter.h"

using reel::KodReel;
using reel::KodResCenter;
using reeltest::Caller;
using runtime::core::make;
using runtime::core::Value;

namespace {

// "intro" is listed twice with different paths, so three entries register two names, and
// old/intro.json is the one that must lose.
constexpr const char* kFileList = R"({"files":[{"name":"intro","src":"old/intro.json","para":{}},
    {"name":"hall","src":"img/hall.png"},{"name":"intro","src":"stories/intro.json","para":{"transparent":0}}]})";

// A plain function pointer accepts only lambdas without captures, so the callers fetch the
// singleton again inside the call. Returning the message lets one comparison check both that
// something was thrown and what it said.
std::string thrownBy(void (*call)())
{
    try {
        call();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "(nothing thrown)";
}

} // namespace

class Reel : public reeltest::ReelTest {};

TEST_F(Reel, StartUpFillsTheProjectEmptiesTheBagAndRegistersTheFileListTheLaterEntryWinning)
{
    // The 0 has to be in the tree before startUp runs; reading 30 afterwards then proves that the
    // old bag was emptied and not merely topped up.
    common::utils::global().asObject().set("kr", Value::object());
    common::utils::global()["kr"].asObject().set("textDelay", 0);
    startUp(R"({"stageWidht":800,"stageHeight":600,"name":"Mirel","unknown":5,
        "init":{"kodSrc":"story/","imgLayer":[{"name":"_bg"}],"soundChannel":[{"name":"bgm"}]}})",
        kFileList);

    auto reel = KodReel::getIns();
    EXPECT_EQ(reel->project->stageWidht, 800);
    EXPECT_EQ(reel->project->stageHeight, 600);
    EXPECT_EQ(reel->project->name, "Mirel");
    const Value& init = reel->project->init;
    EXPECT_EQ(init["imgLayer"][std::size_t{0}]["name"].toString(), "_bg");
    EXPECT_TRUE(traced(R"("stageWidht":800)")) << "the record is traced as its fields' JSON";
    EXPECT_TRUE(reel->para().isObject());
    EXPECT_EQ(reel->para().size(), 2U) << "emptied, then the dialog box writes its two defaults";
    EXPECT_EQ(reel->para()["textDelay"].toNumber(), 30) << "not the 0 left from before";
    EXPECT_DOUBLE_EQ(reel->volume, 1);

    auto center = KodResCenter::makeIns();
    EXPECT_EQ(center->files.size(), 2U);
    EXPECT_EQ(center->getFileSrc("intro"), "story/stories/intro.json");
    EXPECT_EQ(center->getFileSrc("hall"), "story/img/hall.png");
    // The prefix is joined on lookup, not at registration: the same "hall" entry gives
    // story/img/hall.png before this call and other/img/hall.png after it.
    reel->project->setKodSrc("other/");
    EXPECT_EQ(reel->project->init["kodSrc"].toString(), "other/");
    EXPECT_EQ(center->getFileSrc("hall"), "other/img/hall.png");
    EXPECT_THROW(center->getFileSrc("nowhere"), std::invalid_argument);

    ASSERT_TRUE(reel->stage);
    EXPECT_EQ(reel->stage->project(), reel->project);
    ASSERT_TRUE(reel->stage->bg);
    EXPECT_EQ(reel->stage->getChildIndex(*reel->stage->bg), 0);
    EXPECT_EQ(reel->stage->parent(), nullptr) << "the caller attaches the stage";
}

TEST_F(Reel, StartUpFailsWithoutAProjectAndNamesAFileListThatIsMissingOrNotJson)
{
    EXPECT_EQ(thrownBy([] { KodReel::getIns()->startUp(); }), KodReel::kNoProject);
    EXPECT_FALSE(KodReel::getIns()->stage);
    EXPECT_EQ(std::string(KodReel::kNoProject), "KodReel装载错误，没有找到[KodReelProject.json]工程文件");

    storeText(KodReel::kProjectId, R"({"init":{}})");
    EXPECT_NE(thrownBy([] { KodReel::getIns()->startUp(); }).find("KodReelFileList"), std::string::npos);
    storeText(KodReel::kFileListId, "{files:");
    EXPECT_NE(thrownBy([] { KodReel::getIns()->startUp(); }).find("KodReelFileList is not JSON"), std::string::npos);
    EXPECT_FALSE(KodReel::getIns()->stage);
    // The stored file list is still the broken "{files:", yet the error names the project, so the
    // project is parsed first.
    storeText(KodReel::kProjectId, "not json");
    EXPECT_NE(thrownBy([] { KodReel::getIns()->startUp(); }).find("KodReelProject is not JSON"), std::string::npos);
}

TEST_F(Reel, StartScriptBeforeThePreparationHasFinishedFailsWithTheHistoryAlreadyEmpty)
{
    const std::string notPrepared = "KodReel舞台尚未准备完毕，请执行prepareScript并等待结束";
    EXPECT_EQ(KodReel::kNotPrepared, notPrepared);
    startUp(R"({"init":{}})", kFileList);
    writeText("stories/intro.json", R"({"exps":[]})");
    auto reel = KodReel::getIns();
    reel->history.push_back({"Lin", "earlier"});
    EXPECT_EQ(thrownBy([] { KodReel::getIns()->startScript(); }), notPrepared) << "nothing prepared yet";
    EXPECT_TRUE(reel->history.empty());

    auto caller = make<Caller>();
    caller->prepare("intro");
    // The failed start above has emptied the history, so it needs a new entry before the second
    // failure can show the same thing.
    reel->history.push_back({"Lin", "earlier"});
    EXPECT_EQ(thrownBy([] { KodReel::getIns()->startScript(); }), notPrepared) << "the script is still loading";
    EXPECT_TRUE(reel->history.empty());

    loadAll();
    ASSERT_EQ(caller->completes, 1);
    reel->startScript();
    EXPECT_FALSE(reel->stage->bg->visible()) << "an opaque script hides the background container";
}

TEST_F(Reel, AStartWithoutAStageFailsInsteadOfCrashing)
{
    // With its text already stored and no commands, the script is prepared inside the call. No
    // startUp has run, so the stage is the one thing the start lacks.
    storeText("lone", R"({"exps":[]})");
    auto caller = make<Caller>();
    caller->prepare("lone");
    ASSERT_EQ(caller->completes, 1);
    EXPECT_THROW(KodReel::getIns()->startScript(), std::logic_error);
}
