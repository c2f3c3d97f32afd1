/*
 * Checks the desktop dialogs on a machine without a display: a choice is requested, and the main
 * queue is drained by hand until the answer reaches a listener.
 */
#include "phone/desktop/DesktopDialogs.h"
#include "phone/Notice.h"
#include "runtime/core/Log.h"
#include "runtime/core/MainQueue.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

namespace {

// Turns each notice into "type subject data", so a single comparison covers all three.
class Ear : public runtime::core::Object {
public:
    void heard(runtime::core::Event& event)
    {
        const auto& notice = phone::Notice::of(event);
        heardLines.push_back(event.type() + " " + notice.subject + " " + notice.data);
    }
    std::vector<std::string> heardLines;
};

// With no screen to show it on, a dialog is answered as cancelled, between frames and never inside the
// call, so the game goes on either way.
TEST(DesktopDialogsTest, ABoxThatCannotShowIsAnsweredAsCancelledLater)
{
    ::unsetenv("DISPLAY");
    ::unsetenv("WAYLAND_DISPLAY");
    // Swallows the log output of this test; the last line puts the default back.
    runtime::core::Log::setSink([](runtime::core::Log::Level, std::string_view) {});
    auto dialogs = runtime::core::make<phone::desktop::DesktopDialogs>();
    auto ear = runtime::core::make<Ear>();
    dialogs->addEventListener(phone::Dialogs::CANCELLED, {ear.get(), &Ear::heard});
    // Both outcomes go to the same listener, so a CLOSED answer would show up in the final
    // comparison.
    dialogs->addEventListener(phone::Dialogs::CLOSED, {ear.get(), &Ear::heard});

    dialogs->choice(7, "Quit?", "", {"OK", "Cancel"});
    EXPECT_TRUE(ear->heardLines.empty());
    // The answer may take a while to reach the queue, so the loop polls every 5 ms and gives up
    // after 10 seconds instead of hanging.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (ear->heardLines.empty() && std::chrono::steady_clock::now() < deadline) {
        runtime::core::MainQueue::instance().drain();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // The notice has no data, hence the space at the end; a second answer in the list would fail
    // this too.
    EXPECT_EQ(ear->heardLines, (std::vector<std::string>{"dialogCancelled 7 "}));
    runtime::core::Log::setSink(nullptr);
}

} // namespace
