// Mirel started on the headless host with its real content, as the drive tool starts it: the loading
// screen loads the team "second", the sheets and the story engine start, and the screen hands over.

#include "GameSession.h"

#include "common/manager/ConfigManager.h"
#include "mirel/MIRELProject.h"
#include "mirel/data/Table.h"
#include "mirel/panel/loading/LoadingPanel.h"
#include "reel/KodReel.h"
#include "tgu/ViewCenter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using runtime::core::Value;

class MirelTest : public e2e::GameSession {
protected:
    void start(std::vector<std::string> words = {})
    {
        GameSession::start(mirel::MIRELProject::game(), std::move(words));
    }
    Value tree() { return run("tree")["tree"]; }
};

// The frames within which the whole start-up is over, the loading screen's fade-out included.
constexpr int kStartFrames = 300;

TEST_F(MirelTest, TheLoadingScreenLoadsTheGameAndHandsOver)
{
    start();
    EXPECT_EQ(stage_->stageWidth(), 800);
    EXPECT_EQ(stage_->stageHeight(), 600);
    EXPECT_EQ(stage_->frameRate(), 60);
    // A window of another shape shows the whole stage, in proportion.
    EXPECT_EQ(stage_->scaleMode(), runtime::display::Stage::ScaleMode::ShowAll);
    EXPECT_NE(mirel::MIRELProject::serviceHold, nullptr);

    // Each new text of the progress line, frame by frame, until the screen has gone.
    std::vector<std::string> lines;
    for (int frame = 0; frame < kStartFrames; ++frame) {
        run("frames 1");
        const Value text = field(tree(), "text_loading", "text");
        if (!text.isString()) {
            if (!lines.empty()) {
                break;
            }
            continue;
        }
        if (lines.empty() || lines.back() != text.toString()) {
            lines.push_back(text.toString());
        }
    }
    ASSERT_FALSE(lines.empty()) << "the loading screen never showed";
    EXPECT_EQ(lines.back(), "数据处理中...");
    EXPECT_GT(lines.size(), 2U) << "progress was shown";
    const std::string files = std::to_string(common::manager::ConfigManager::getInstance()
                                                 ->getResourceTeam(mirel::panel::loading::LoadingPanel::kTeam)
                                                 .size());
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        // Files done count whole files, so no report shows all of the team's files done.
        EXPECT_EQ(lines[i].rfind("正在加载", 0), 0U) << lines[i];
        EXPECT_EQ(lines[i].find("(" + files + "/" + files + ")"), std::string::npos) << lines[i];
    }

    run("frames " + std::to_string(kStartFrames));
    const Value after = tree();
    EXPECT_TRUE(node(after, "LoadingPanel").isUndefined()) << "the loading screen left and was disposed";
    EXPECT_FALSE(node(after, "StartPanel").isUndefined()) << "the title screen took over";
    EXPECT_FALSE(node(after, "StageBg").isUndefined()) << "the backdrop stays for the title screen";
    EXPECT_NE(tgu::ViewCenter::getIns()->getView(mirel::MIRELProject::kBackdropView), nullptr);

    EXPECT_EQ(mirel::data::Table::settings2().save_mode.get(), "local");
    EXPECT_EQ(mirel::data::Table::settings2().api_mode.get(), "net");
    EXPECT_NE(reel::KodReel::getIns()->stage, nullptr);
    EXPECT_NE(reel::KodReel::getIns()->project, nullptr);
    EXPECT_EQ(run("stats")["errors"].toNumber(), 0);
}

TEST_F(MirelTest, SetGivesAGameSettingInPlaceOfTheSheets)
{
    start({"--set", "api_mode=local", "--set", "trace_mode=1"});
    run("frames " + std::to_string(kStartFrames));
    const auto& settings = mirel::data::Table::settings2();
    EXPECT_EQ(settings.api_mode.get(), "local");
    EXPECT_EQ(settings.trace_mode.get(), 1);
    EXPECT_EQ(settings.save_mode.get(), "local") << "a setting not given keeps the sheet's value";
    EXPECT_EQ(run("stats")["errors"].toNumber(), 0);
}

} // namespace
