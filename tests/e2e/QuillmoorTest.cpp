// Quillmoor played through the drive tool's commands on the headless host, as a player would.

#include "Driver.h"

#include "escape/Quillmoor.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Json.h"
#include "runtime/display/Stage.h"
#include "runtime/host/headless/HeadlessHost.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace {

using runtime::core::Value;

class QuillmoorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        runtime::core::Clock::useVirtual();
        data_ = std::filesystem::temp_directory_path() / ("quillmoor-test-" + std::to_string(::getpid()));
        std::filesystem::create_directories(data_);
        std::string dataDir = data_.string();
        const char* argv[] = {"quillmoor", "--data-dir", dataDir.c_str()};
        runtime::host::Options options(game().name, game().version);
        ASSERT_FALSE(game().prepare(options, 3, argv).has_value());
        stage_ = game().makeStage();
        host_ = std::make_unique<runtime::host::headless::HeadlessHost>(stage_);
        game().start(stage_, options);
        driver_ = std::make_unique<drive::Driver>(*host_);
    }
    void TearDown() override { std::filesystem::remove_all(data_); }

    static const runtime::host::Game& game() { return escape::quillmoor(); }

    Value run(std::string_view command)
    {
        Value answer = driver_->run(command);
        EXPECT_TRUE(answer["ok"].toBoolean()) << command << ": " << answer["error"].toString();
        return answer;
    }

    // The first node of the tree with this name or class, depth first.
    static Value node(const Value& tree, std::string_view name)
    {
        if (tree["name"] == Value(name) || tree["class"] == Value(name)) {
            return tree;
        }
        for (const Value& child : tree["children"].asArray()) {
            if (Value found = node(child, name); !found.isUndefined()) {
                return found;
            }
        }
        return Value();
    }

    std::filesystem::path data_;
    runtime::core::Ref<runtime::display::Stage> stage_;
    std::unique_ptr<runtime::host::headless::HeadlessHost> host_;
    std::unique_ptr<drive::Driver> driver_;
};

TEST_F(QuillmoorTest, TheTitleLeadsThroughTheAfterAdvertScreenToTheFirstChoice)
{
    run("until playbutton 10000");
    Value title = run("tree")["tree"];
    EXPECT_EQ(node(title, "fails")["text"].toString(), "0");
    EXPECT_EQ(node(title, "unique")["text"].toString(), "0");
    EXPECT_EQ(node(title, "donutcount")["text"].toString(), "0");

    run("click playbutton");
    run("until afterAdBtn 5000");
    run("click afterAdBtn");
    run("until skip1 10000");
    run("click skip1");
    run("until nrg 2000");
    EXPECT_EQ(node(run("tree")["tree"], "Document")["label"].toString(), "MainMenu");
    EXPECT_EQ(run("stats")["errors"].toNumber(), 0);
}

TEST_F(QuillmoorTest, CommandsAnswerFailuresInJson)
{
    EXPECT_EQ(driver_->execute("jump"), R"({"ok":false,"error":"unknown command: jump"})");
    EXPECT_FALSE(driver_->run("click nothing/here")["ok"].toBoolean());
    for (const char* bad :
        {"wait soon", "wait -5", "wait 1e300", "wait 2.5", "frames -1", "frames 1e12", "until playbutton -5"}) {
        Value answer = driver_->run(bad);
        EXPECT_FALSE(answer["ok"].toBoolean()) << bad;
        EXPECT_FALSE(answer["error"].toString().empty()) << bad;
    }
    EXPECT_EQ(run("stats")["frames"].toNumber(), 0) << "a refused command runs no frame";
    EXPECT_FALSE(driver_->run("until again 100")["ok"].toBoolean());
}

} // namespace
