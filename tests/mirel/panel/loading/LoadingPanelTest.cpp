// The loading screen over a small configuration: its progress line, its failure line, and the start of
// the sheets and the story engine at the end, before it hands over to the title screen.

#include "mirel/data/SheetFixture.h"

#include "common/center/PopCenter.h"
#include "common/center/StartUpCenter.h"
#include "common/manager/ConfigManager.h"
#include "mirel/MIRELProject.h"
#include "mirel/Registration.h"
#include "mirel/data/SheetError.h"
#include "mirel/data/Table.h"
#include "mirel/panel/loading/LoadingPanel.h"
#include "reel/KodReel.h"
#include "reel/Registration.h"
#include "runtime/core/Clock.h"
#include "runtime/core/XmlElement.h"
#include "runtime/display/Stage.h"
#include "runtime/host/headless/HeadlessHost.h"
#include "runtime/io/Paths.h"
#include "tkit/utils/core/Registration.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using mirel::panel::loading::LoadingPanel;
using runtime::core::make;
using runtime::core::Ref;

// A loading screen that writes down its progress lines and its hand-over instead of opening a title.
class WatchedPanel : public LoadingPanel {
public:
    // Static, so a test can read them without holding the panel. Nothing sets them back between
    // tests, so the expected counts rely on each test having a process of its own.
    static inline int handOvers = 0;
    static inline std::vector<std::string> shown;

    // Writes down the progress line when it has changed.
    void record()
    {
        const std::string text = ui->text_loading->text();
        if (shown.empty() || shown.back() != text) {
            shown.push_back(text);
        }
    }

protected:
    void constructed() override
    {
        // The base runs first because record() reads the text field of the skin. The line standing
        // at that moment becomes the first entry of shown.
        LoadingPanel::constructed();
        record();
    }
    // Does not call the base, so no title screen is opened. The line is recorded before the
    // counter rises, which makes it the last entry by the time a test sees the hand-over.
    void showTitle() override
    {
        record();
        ++handOvers;
    }
};

// Gives each test a content directory of its own, a stage and a bare skin. A test calls
// configure() before it makes the panel, since that decides what is left to load.
class LoadingPanelTest : public mirel_test::SheetFixture {
protected:
    void SetUp() override
    {
        runtime::core::Clock::useVirtual();
        // The process id keeps test processes running side by side out of each other's directory,
        // which TearDown deletes with everything in it.
        content = std::filesystem::temp_directory_path() / ("loading-test-" + std::to_string(::getpid()));
        std::filesystem::create_directories(content);
        runtime::io::Paths::setContentRoot(content);
        tkit::utils::core::registerFrameworkClasses();
        reel::registerClasses();
        mirel::registerClasses();
        stage = make<runtime::display::Stage>(800, 600);
        host = std::make_unique<runtime::host::headless::HeadlessHost>(stage);
        stage->addChild(common::center::StartUpCenter::startUp(stage, true));
        runtime::clip::ClipReader::readText(*runtime::clip::Library::shared(), kSkins, "skins.clip", content);
    }
    void TearDown() override { std::filesystem::remove_all(content); }

    // The team "second": the sheets and the story project as records already loaded, and the given
    // files still to fetch.
    void configure(const std::vector<std::string>& files)
    {
        std::string config = "<config>";
        for (const std::string& file : files) {
            config += "<resource src=\"" + file + "\" team=\"second\"/>";
        }
        config += "</config>";
        auto manager = common::manager::ConfigManager::getInstance();
        manager->setup(runtime::core::XmlElement::parse(config));
        // Both story records join the sheets before place() and the loop below, so they are handed
        // to the manager as loaded along with the rest. They also count in sheets.size(), which
        // the progress test uses for its total.
        sheets["KodReelProject"] = R"({"stageWidht": 800, "stageHeight": 600, "init": {"kodSrc": "story/",
            "imgLayer": [{"name": "bg"}], "soundChannel": [{"name": "bgm"}]}})";
        sheets["KodReelFileList"] = "[]";
        place();
        for (const auto& [id, text] : sheets) {
            auto record = common::manager::RM::TXT->getResource(id);
            // The records must carry the same team as the resource elements above to count towards
            // the files this team waits for.
            record->team = "second";
            manager->addResource(record);
        }
    }
    // Creates the parent directories first, so a file name may contain a path. The size matters
    // and the content does not.
    void write(const std::string& file, std::size_t bytes)
    {
        std::filesystem::create_directories((content / file).parent_path());
        std::ofstream(content / file) << std::string(bytes, 'x');
    }
    void frames(int n) { host->frames(n); }

    // A bare loading skin, and the story box the story stage is built with.
    static constexpr const char* kSkins = R"(sprite test.Bar
  shape as img_bar rect=0,0,200,10 fill=#80c4a6
clip ui.LoadingPanelUI frames 1
  place test.Bar as bar_loading at 300,460
  text text_loading dynamic 220,500,360,26 size=16 html "正在加载..."
clip ui.KodReelDialogUI frames 1
  place test.Box as mc_charabg
  text text_content dynamic 10,30,380,60 size=16 "text"
  place test.Name as ui_name at 10,0
  place test.Click as mc_click at 380,80
clip test.Click frames 1
  shape rect=0,0,12,12 fill=#ffffff
sprite test.Name
  place test.Box as mc_bg
  text text_name dynamic 2,2,76,20 "name"
sprite test.Box
  shape rect=0,0,12,12 fill=#ffffff
)";

    std::filesystem::path content;
    Ref<runtime::display::Stage> stage;
    std::unique_ptr<runtime::host::headless::HeadlessHost> host;
};

TEST(LoadingPanelText, TheProgressLineIsThePlainDecimalOfThePercent)
{
    // The file count and the percentage are independent: 12 of 13 files can stand beside a third
    // of the current one. A total of 0, before any size is known, has to read 0% and not the
    // result of a division by zero.
    struct Case {
        int done, files;
        double loaded, total;
        const char* text;
    } cases[] = {
        {0, 13, 0, 0, "正在加载(0/13) 0%"},
        {2, 13, 512, 1024, "正在加载(2/13) 50%"},
        // 100 × (1 ÷ 3), unrounded, as the product of the fraction.
        {12, 13, 1, 3, "正在加载(12/13) 33.33333333333333%"},
        {5, 13, 2048, 2048, "正在加载(5/13) 100%"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LoadingPanel::progressText(c.done, c.files, c.loaded, c.total), c.text);
    }
}

TEST_F(LoadingPanelTest, ATeamAlreadyLoadedGoesStraightToTheTitleWithTheSheetsAndTheStoryEngineStarted)
{
    configure({});
    // Set before the panel exists, because the sheets are started while it runs and the override
    // has to win over their value.
    mirel::MIRELProject::addSettingOverride("api_mode=net");
    const auto panel = make<WatchedPanel>();
    common::center::PopCenter::POP(panel);
    // It leaves once it is in: leaving before would be undone by the showing.
    frames(30);
    EXPECT_EQ(WatchedPanel::handOvers, 1);
    // Nothing is fetched, so the line at construction and the one at the hand-over are the same,
    // and record() keeps a repeated line once.
    EXPECT_EQ(WatchedPanel::shown, (std::vector<std::string>{"数据处理中..."})) << "no progress was reported";
    EXPECT_EQ(mirel::data::Table::settings2().api_mode.get(), "net") << "the sheet said local; --set said net";
    EXPECT_EQ(mirel::data::Table::levels().size(), 2U);
    EXPECT_NE(reel::KodReel::getIns()->stage, nullptr);

    // The hand-over comes before the screen has gone, so more frames are needed until it has left
    // its parent and the list of panels.
    frames(60);
    EXPECT_EQ(panel->parent(), nullptr) << "the screen leaves";
    EXPECT_TRUE(common::center::PopCenter::getInstance()->panels().empty());
    EXPECT_EQ(host->errors(), 0U);
}

TEST_F(LoadingPanelTest, EveryReportCountsTheFilesDoneBeforeTheOneInProgress)
{
    write("a.txt", 40000);
    write("b.txt", 40000);
    configure({"a.txt", "b.txt"});
    const auto panel = make<WatchedPanel>();
    common::center::PopCenter::POP(panel);
    // By itself the watcher records at construction and at the hand-over, so the lines in between
    // are picked up after each frame. The limit of 120 frames keeps a stalled load from looping
    // forever.
    for (int frame = 0; frame < 120 && WatchedPanel::handOvers == 0; ++frame) {
        frames(1);
        panel->record();
    }
    EXPECT_EQ(WatchedPanel::handOvers, 1);
    ASSERT_GE(WatchedPanel::shown.size(), 3U);
    EXPECT_EQ(WatchedPanel::shown.back(), "数据处理中...");
    // The sheets and the story files are loaded already and are passed over at once.
    const std::string files = "/" + std::to_string(sheets.size() + 2) + ")";
    // Skips the first entry, written at construction, and the last, the processing line. With ten
    // sheets, for example, each line between must contain /12) and none may contain (12/, since
    // the file in progress is not yet counted as done.
    for (std::size_t i = 1; i + 1 < WatchedPanel::shown.size(); ++i) {
        EXPECT_NE(WatchedPanel::shown[i].find(files), std::string::npos) << WatchedPanel::shown[i];
        EXPECT_EQ(WatchedPanel::shown[i].find("(" + std::to_string(sheets.size() + 2) + "/"), std::string::npos)
            << WatchedPanel::shown[i];
    }
    EXPECT_EQ(host->errors(), 0U);
}

TEST_F(LoadingPanelTest, AFileThatCannotBeLoadedStopsOnTheRedLine)
{
    // The file is listed but never written, so its load has to fail.
    configure({"missing.txt"});
    const auto panel = make<WatchedPanel>();
    common::center::PopCenter::POP(panel);
    // Waits for the failure text itself, for at most 600 frames, so the test does not depend on
    // how long the loader takes to give up.
    for (int frame = 0; frame < 600 && panel->ui->text_loading->htmlText().find("加载游戏失败") == std::string::npos;
         ++frame) {
        frames(1);
    }
    EXPECT_NE(panel->ui->text_loading->htmlText().find("#FF0000"), std::string::npos)
        << panel->ui->text_loading->htmlText();
    EXPECT_EQ(panel->ui->text_loading->text(), "加载游戏失败，请刷新页面");
    // Runs on after the failure to show that no late hand-over follows and the message is not
    // taken away.
    frames(60);
    EXPECT_EQ(WatchedPanel::handOvers, 0);
    EXPECT_NE(panel->parent(), nullptr) << "the screen stays";
}

TEST_F(LoadingPanelTest, ASheetThatIsNotJsonStopsTheStartBeforeTheTitle)
{
    // configure() hands this text over as a loaded record, so loading itself succeeds and the
    // error arises when the sheets are started, ahead of the hand-over.
    sheets["tasks"] = "{not json";
    configure({});
    common::center::PopCenter::POP(make<WatchedPanel>());
    frames(30);
    // The loop's boundary takes the sheet's error: nothing catches it before.
    EXPECT_EQ(host->errors(), 1U);
    EXPECT_EQ(WatchedPanel::handOvers, 0);
}

} // namespace
