// Every story of Mirel's campaign read to its end as a player reads it, click by click, through drive:
// each task started from its list, its story, the dressing room passed with the debug shortcut, the
// grading, and the after-story up to the list the run returns to. A story that stops, names a picture
// or sound that is not there, or makes the engine write an error line fails here.

#include "MirelSession.h"

#include "mirel/Game.h"
#include "mirel/data/Table.h"
#include "mirel/data/TaskRow.h"
#include "mirel/element/MasterVo.h"
#include "runtime/core/Json.h"
#include "runtime/core/Log.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using mirel::data::Table;
using mirel::data::TaskRow;
using mirel::element::MasterVo;
using runtime::core::Log;
using runtime::core::Value;

// The tasks of one run: of one kind, and no more than a list shows on its first page.
using Tasks = std::vector<std::int32_t>;

class MirelStories : public e2e::MirelSession, public ::testing::WithParamInterface<Tasks> {
protected:
    void SetUp() override
    {
        previous_ = Log::setSink([this](Log::Level level, std::string_view line) {
            if (level == Log::Level::Error) {
                errors_.emplace_back(line);
            }
        });
    }
    void TearDown() override
    {
        MirelSession::TearDown();
        Log::setSink(previous_);
    }

    // A heroine past the tutorial at the top level and title, who holds the run's tasks: the story tasks
    // in her lists, the contracts on her work list.
    static void storeTheRecord(const Tasks& tasks)
    {
        storeARecordPastTheTutorial([&](MasterVo& record) {
            record.level = static_cast<std::int32_t>(Table::levels().size());
            record.titleLevel = static_cast<std::int32_t>(Table::titles().size());
            record.setMl(100000);
            for (const std::int32_t task : tasks) {
                mirel::Game::getIns()->getTask(task);
                if (Table::task(task)->type == TaskRow::kWork) {
                    record.workerTask.push_back(record.task(task));
                }
            }
        });
    }

    // Answers every one-button dialog shown (a title gained, say).
    void closeDialogs()
    {
        while (node(tree(), "YesPanel").isObject()) {
            pressAndWait("YesPanel/btn_yes", 300);
        }
    }

    // Starts the task from the list on show and reads it through: story, a forced pass, the grading
    // and any after-story, until the list it returns to.
    void playFromTheList(std::int32_t task, const std::string& list)
    {
        const auto& row = *Table::task(task);
        SCOPED_TRACE(row.name);
        if (row.type == TaskRow::kWork) {
            clickInRow("TaskItem", row.name, "btn_yes");
        } else {
            clickText(row.name);
        }
        readUntil("DressPanel");
        run("wait " + std::to_string(kFadeMs));
        run("key ESCAPE");
        run("until GradePanelUI/btn_continue " + std::to_string(kScreenMs));
        run("wait " + std::to_string(kGradingMs));
        closeDialogs();
        press("GradePanelUI/btn_continue");
        readUntil(list);
        run("wait " + std::to_string(kFadeMs));
        closeDialogs();
        EXPECT_TRUE(mirel::Game::currentMaster()->task(task)->complete) << "played to its end";
    }

    // From the street, through the agency's door to the list of that kind of task.
    void openTheList(std::int32_t kind)
    {
        door("btn_company");
        run("wait " + std::to_string(kFadeMs));
        if (kind == TaskRow::kWork) {
            pressAndWait("btn_task", kFadeMs);
            return;
        }
        pressAndWait("btn_story", kFadeMs);
        if (kind == TaskRow::kSideStory) {
            pressAndWait("switch_task/btn_2", kFadeMs);
        }
    }

    std::vector<std::string> errors_;

private:
    Log::Sink previous_;
};

TEST_P(MirelStories, EachStoryOfTheRunPlaysToItsEndWithNoErrorLine)
{
    const Tasks& tasks = GetParam();
    startGame({"--set", "api_mode=local", "--set", "trace_mode=1"});
    press("OPPanel/btn_close");
    run("until StartPanel/btn_start " + std::to_string(kScreenMs));
    storeTheRecord(tasks);
    press("StartPanel/btn_start");
    run("until btn_company " + std::to_string(kScreenMs));
    const std::int32_t kind = Table::task(tasks.front())->type;
    openTheList(kind);
    const std::string list = kind == TaskRow::kWork ? "TaskPanel" : "StoryPanel";
    for (const std::int32_t task : tasks) {
        // The first task of the game returns to the street.
        const bool first = task == Table::settings2().start_task.get();
        playFromTheList(task, first ? "MainPanel" : list);
        if (HasFailure()) {
            break;
        }
        if (first) {
            openTheList(kind);
        } else if (kind == TaskRow::kSideStory) {
            // The run returns to a new story screen, on its first tab.
            pressAndWait("switch_task/btn_2", kFadeMs);
        }
    }
    EXPECT_EQ(run("stats")["errors"].toNumber(), 0);
    EXPECT_TRUE(errors_.empty()) << errors_.front();
}

// Every task of the shipped sheets, a run for each kind's tasks by five (the lists' first page) and the
// contracts by three (the work list's size). The sheet is read here, before any game has loaded it.
std::vector<Tasks> runs()
{
    std::ifstream in(std::filesystem::path(MIREL_CONTENT) / "data" / "tasks.json");
    std::stringstream text;
    text << in.rdbuf();
    const Value sheet = runtime::core::json::parse(text.str());
    std::vector<Tasks> all;
    for (const std::int32_t kind : {TaskRow::kMainStory, TaskRow::kSideStory, TaskRow::kWork}) {
        const std::size_t size = kind == TaskRow::kWork ? 3 : 5;
        Tasks group;
        for (const Value& row : sheet["tasks"].asArray()) {
            if (row["type"].toInt() != kind) {
                continue;
            }
            group.push_back(row["id"].toInt());
            if (group.size() == size) {
                all.push_back(group);
                group.clear();
            }
        }
        if (!group.empty()) {
            all.push_back(group);
        }
    }
    return all;
}

std::string runName(const ::testing::TestParamInfo<Tasks>& info)
{
    std::string name = "tasks";
    for (const std::int32_t task : info.param) {
        name += "_" + std::to_string(task);
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(Campaign, MirelStories, ::testing::ValuesIn(runs()), runName);

} // namespace
