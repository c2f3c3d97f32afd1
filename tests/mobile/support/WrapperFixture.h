/*
 * Builds the surroundings a wrapper test needs and takes the log sink down afterwards. The
 * recorders are made with the fixture, and SetUp then installs them as the phone's extensions, so
 * calls made by the code under test end up in members the test can read. Log lines go into one
 * shared list that the counting helpers search. System name, language, settings and extensions are
 * process-wide, so SetUp puts them back to the starting values for each test.
 */
#pragma once
// A wrapper on the headless host with recording extensions: the system is named like a phone (Android
// reports Linux), every trace line is caught, and the settings are the test's own.

#include "mobile/PhoneSettings.h"
#include "mobile/RudAne.h"
#include "mobile/support/RecordingAdManager.h"
#include "mobile/support/RecordingAdMob.h"
#include "mobile/support/RecordingBrowser.h"
#include "mobile/support/RecordingDialogs.h"
#include "mobile/support/RecordingGameService.h"
#include "mobile/support/RecordingNotifications.h"
#include "mobile/support/RecordingRatingPrompt.h"
#include "mobile/support/RecordingShare.h"
#include "mobile/support/RecordingVideoAds.h"
#include "phone/Extensions.h"
#include "runtime/core/Log.h"
#include "runtime/display/Stage.h"
#include "runtime/host/Application.h"
#include "runtime/host/headless/HeadlessHost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace mobile_test {

// System names to hand to useSystem; SetUp starts with this one.
inline constexpr const char* kAndroid = "Linux 3.4.0";
inline constexpr const char* kIOS = "iPhone OS 9.3";
inline constexpr const char* kWindows = "Windows 10";

class WrapperFixture : public ::testing::Test {
protected:
    static constexpr double kGameFrameRate = 30;

    void SetUp() override
    {
        // Set first, so that lines logged by the rest of SetUp are caught too. The sink holds this
        // fixture's pointer, which is why TearDown must remove it before the fixture is destroyed.
        runtime::core::Log::setSink(
            [this](runtime::core::Log::Level, std::string_view line) { lines.emplace_back(line); });
        useSystem(kAndroid, "en");
        mobile::PhoneSettings::install(settings);
        stage = runtime::core::make<runtime::display::Stage>();
        // Set before the host is made from this stage, so the host finds the rate in place from
        // the start.
        stage->setFrameRate(kGameFrameRate);
        host = std::make_unique<runtime::host::headless::HeadlessHost>(stage);
        // The list is positional and has to follow the order of the members in Extensions.
        phone::Extensions::install({video, manager, admob, rating, games, dialogs, notifications, share, browser});
    }
    void TearDown() override { runtime::core::Log::setSink(nullptr); }

    // Changes the one Application, so a test that wants another system calls this before the code
    // that reads it runs.
    static void useSystem(const std::string& os, const std::string& language)
    {
        runtime::host::Application::instance().setOsName(os);
        runtime::host::Application::instance().setLanguage(language);
    }
    // Replaces the settings SetUp installed; the settings member is left as it was.
    void useSettings(mobile::PhoneSettings given) { mobile::PhoneSettings::install(std::move(given)); }

    static mobile::RudAne& ane() { return mobile::RudAne::getIns(); }

    std::size_t count(std::string_view line) const
    {
        // Compares whole lines, so a line with anything before or after the text is not counted;
        // use loggedStarting when the end varies.
        return static_cast<std::size_t>(std::count(lines.begin(), lines.end(), line));
    }
    bool logged(std::string_view line) const { return count(line) > 0; }
    bool loggedStarting(std::string_view prefix) const
    {
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.starts_with(prefix); });
    }

    std::vector<std::string> lines;
    mobile::PhoneSettings settings;
    runtime::core::Ref<runtime::display::Stage> stage;
    std::unique_ptr<runtime::host::headless::HeadlessHost> host;
    // GoogleTest makes a new fixture for each test, so every recorder starts with its default
    // flags and nothing from the test before.
    runtime::core::Ref<RecordingVideoAds> video = runtime::core::make<RecordingVideoAds>();
    runtime::core::Ref<RecordingAdManager> manager = runtime::core::make<RecordingAdManager>();
    runtime::core::Ref<RecordingAdMob> admob = runtime::core::make<RecordingAdMob>();
    runtime::core::Ref<RecordingRatingPrompt> rating = runtime::core::make<RecordingRatingPrompt>();
    runtime::core::Ref<RecordingGameService> games = runtime::core::make<RecordingGameService>();
    runtime::core::Ref<RecordingDialogs> dialogs = runtime::core::make<RecordingDialogs>();
    runtime::core::Ref<RecordingNotifications> notifications = runtime::core::make<RecordingNotifications>();
    runtime::core::Ref<RecordingShare> share = runtime::core::make<RecordingShare>();
    runtime::core::Ref<RecordingBrowser> browser = runtime::core::make<RecordingBrowser>();
};

} // namespace mobile_test
