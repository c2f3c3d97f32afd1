/*
 * Covers both ways of getting the extensions: desktop() is asked directly for its answers and log
 * lines, and install() is checked to change what installed() hands out. The log sink and the
 * installed set are process-wide; the first test restores the sink, while the second leaves its
 * desktop set installed.
 */
#include "phone/Extensions.h"
#include "runtime/core/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A desktop has none of the phone's services: nothing is supported, nothing is ever ready, and every
// request is answered with a debug line instead of a pretend advert.
TEST(DesktopTest, ServicesAnswerNotSupportedOrNotReady)
{
    std::vector<std::string> lines;
    // The sink refers to the local list, so it has to be removed before the test returns.
    runtime::core::Log::setSink([&](runtime::core::Log::Level, std::string_view line) { lines.emplace_back(line); });
    const auto desktop = phone::Extensions::desktop();
    EXPECT_FALSE(desktop.videoAds->isSupported());
    EXPECT_FALSE(desktop.videoAds->isVideoReady());
    EXPECT_FALSE(desktop.videoAds->isRewardedReady());
    EXPECT_FALSE(desktop.adMob->isInterstitialReady());
    EXPECT_FALSE(desktop.adMob->isRewardedReady());
    EXPECT_FALSE(desktop.ratingPrompt->isSupported());
    EXPECT_FALSE(desktop.gameService->isSupported());
    EXPECT_FALSE(desktop.gameService->signedIn());
    EXPECT_FALSE(desktop.share->isSupported());
    EXPECT_FALSE(desktop.share->canShare());
    // Dialogs are the exception: the desktop can show them, so they report support and a version.
    EXPECT_TRUE(desktop.dialogs->isSupported());
    EXPECT_FALSE(desktop.dialogs->version().empty());

    desktop.videoAds->showVideo();
    desktop.adManager->configure({});
    desktop.notifications->schedule(1, {});
    // The whole list is compared, which also proves that none of the questions above logged a
    // line.
    EXPECT_EQ(lines,
        (std::vector<std::string>{"video adverts: not supported on this system",
            "advert manager: not supported on this system", "local notification: not supported on this system"}));
    runtime::core::Log::setSink(nullptr);
}

TEST(DesktopTest, InstalledExtensionsReplaceTheDesktopOnes)
{
    // Holds only while no other test in this process has left a supporting set installed.
    EXPECT_FALSE(phone::Extensions::installed().videoAds->isSupported());
    auto extensions = phone::Extensions::desktop();
    const auto dialogs = extensions.dialogs;
    phone::Extensions::install(extensions);
    // Compares the objects themselves, so an equal but newly made dialogs object would not pass.
    EXPECT_EQ(phone::Extensions::installed().dialogs, dialogs);
}

} // namespace
