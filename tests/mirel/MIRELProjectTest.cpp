// The host's own choices: the game settings a command line gives, and a start whose configuration is
// not there.

#include "mirel/MIRELProject.h"
#include "common/center/PopCenter.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Log.h"
#include "runtime/display/Stage.h"
#include "runtime/host/headless/HeadlessHost.h"
#include "runtime/io/Paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using mirel::MIRELProject;
using runtime::core::Value;

TEST(MIRELProject, ASettingReadsAsJsonWhereItCanAndAsTextElsewhere)
{
    // The first equals sign ends the key, so a later one belongs to the value. What is not JSON,
    // such as net, stays text; 1 becomes a number, and quotes keep 0042 as text with its zeros.
    struct Case {
        const char* given;
        const char* key;
        Value value;
    } cases[] = {
        {"save_mode=net", "save_mode", Value("net")},
        {"trace_mode=1", "trace_mode", Value(1)},
        {"rank_id=\"0042\"", "rank_id", Value("0042")},
        {"sprite_name=小铃=铃", "sprite_name", Value("小铃=铃")},
        {"api_mode=", "api_mode", Value("")},
    };
    for (const Case& c : cases) {
        MIRELProject::addSettingOverride(c.given);
        EXPECT_EQ(MIRELProject::settingOverrides.at(c.key), c.value) << c.given;
    }
    MIRELProject::addSettingOverride("empty_dress=[3,4]");
    EXPECT_EQ(MIRELProject::settingOverrides.at("empty_dress").asArray().size(), 2U);

    // Refused are a setting without an equals sign and one with no key before it; an empty value,
    // as in api_mode above, is allowed.
    for (const char* refused : {"save_mode", "=net", ""}) {
        EXPECT_THROW(MIRELProject::addSettingOverride(refused), std::invalid_argument) << refused;
    }
}

TEST(MIRELProject, AConfigurationThatCannotBeReadIsToldAndNothingOpens)
{
    runtime::core::Clock::useVirtual();
    // The process id keeps runs at the same time out of each other's directory, which stays empty
    // so that no configuration is found.
    const auto content = std::filesystem::temp_directory_path() / ("mirel-host-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(content);
    runtime::io::Paths::setContentRoot(content);
    std::vector<std::string> errors;
    const auto previous = runtime::core::Log::setSink([&](runtime::core::Log::Level level, std::string_view line) {
        if (level == runtime::core::Log::Level::Error) {
            errors.emplace_back(line);
        }
    });

    auto stage = runtime::core::make<runtime::display::Stage>(MIRELProject::kStageWidth, MIRELProject::kStageHeight);
    runtime::host::headless::HeadlessHost host(stage);
    const auto project = runtime::core::make<MIRELProject>(stage);
    project->start();
    // The start is given frames to run in before its outcome is read.
    host.frames(60);
    // The sink writes to a local vector, so it is put back before the assertions, where a failed
    // ASSERT would leave the test early; the directory is removed here for the same reason.
    runtime::core::Log::setSink(previous);
    std::filesystem::remove_all(content);

    // Must hold before front() is used, which an empty vector does not allow.
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_NE(errors.front().find("Mirel cannot start"), std::string::npos) << errors.front();
    EXPECT_NE(errors.front().find("config.xml"), std::string::npos) << errors.front();
    EXPECT_FALSE(project->started());
    EXPECT_TRUE(common::center::PopCenter::getInstance()->panels().empty());
    EXPECT_EQ(host.errors(), 0U);
}

} // namespace
