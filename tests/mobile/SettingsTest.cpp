/*
 * Reads the phone settings through PhoneSettings::readDeployed from two places: the shipped
 * content folder and a temporary folder that a case fills step by step. The content root has to be
 * set before each read, because it decides which file is found. The cases cover a complete file, a
 * missing one, one cut off in the middle, and one with a value out of range.
 */
#include "mobile/MixedAdverts.h"
#include "mobile/PhoneSettings.h"
#include "runtime/core/Log.h"
#include "runtime/io/Paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace {

using mobile::PhoneSettings;

// The file that ships opens no connection and has a place for every value the services read.
TEST(SettingsTest, TheShippedFileIsEmptyButComplete)
{
    runtime::io::Paths::setContentRoot(QUILLMOOR_CONTENT);
    const auto settings = PhoneSettings::readDeployed();
    EXPECT_TRUE(settings.adServer.empty());
    EXPECT_GT(settings.adServerTimeoutMs, 0);
    for (auto category : mobile::MixedAdverts::kCategories) {
        EXPECT_TRUE(settings.adUnits.count(category)) << category;
    }
    EXPECT_TRUE(settings.androidPages.pages.count(settings.androidPages.defaultKey));
    EXPECT_EQ(settings.androidPages.pages.size(), 3U);
    EXPECT_EQ(settings.iosPages.pages.size(), 8U);
}

TEST(SettingsTest, MissingOrBrokenFilesGiveEmptySettings)
{
    std::vector<std::string> errors;
    // The sink refers to the local error list, so it has to be removed before the case returns.
    runtime::core::Log::setSink([&](runtime::core::Log::Level level, std::string_view line) {
        if (level == runtime::core::Log::Level::Error) {
            errors.emplace_back(line);
        }
    });
    // The process id in the name keeps test runs at the same time out of each other's folder.
    const auto folder = std::filesystem::temp_directory_path() / ("phone-settings-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    runtime::io::Paths::setContentRoot(folder);
    EXPECT_TRUE(PhoneSettings::readDeployed().adUnits.empty());
    // A missing file is a normal state and logs no error.
    EXPECT_TRUE(errors.empty());

    // The text breaks off inside the adUnits list. The address before the break is dropped too, so
    // nothing is kept from a file that does not parse.
    std::ofstream(folder / PhoneSettings::kFileName) << R"({"adServer": "http://ads.example", "adUnits": [)";
    EXPECT_TRUE(PhoneSettings::readDeployed().adServer.empty());
    EXPECT_EQ(errors.size(), 1U);

    std::ofstream(folder / PhoneSettings::kFileName)
        << R"({"adServer": "http://ads.example", "adServerTimeoutMs": -5})";
    const auto partial = PhoneSettings::readDeployed();
    EXPECT_EQ(partial.adServer, "http://ads.example");
    // The negative time-out is replaced by the default, while the valid address beside it is kept.
    EXPECT_EQ(partial.adServerTimeoutMs, PhoneSettings::kDefaultAdServerTimeoutMs);
    std::filesystem::remove_all(folder);
    runtime::core::Log::setSink(nullptr);
}

} // namespace
