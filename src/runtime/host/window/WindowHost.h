#pragma once
// The host in a window of the desktop: a resizable window that knows high-density screens, drawn on the
// CPU and presented by copying only the changed rectangles, with frames at the stage's frame rate on a
// monotonic clock. It turns the window system's events into the stage's input and the application's
// notices, and applies what the stage asks for: text input, the pointer's shape, full screen.

#include "runtime/core/Object.h"
#include "runtime/host/Loop.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace runtime::display {
class Stage;
}

namespace runtime::host::window {

class WindowHost {
public:
    // The exit code when no window can be opened.
    static constexpr int kNoDisplay = 1;
    // The longest the host sleeps between two pumps when nothing is due, so that the ends of sounds are
    // seen soon even when the next frame is far off; results of workers and window events wake it at once.
    static constexpr int kMaxIdleWaitMs = 100;
    // How often the frame rate is written to the debug output.
    static constexpr std::int64_t kRateReportMs = 2000;

    // The window opens at the stage's authored size; `arguments` reach the game with "invoke".
    WindowHost(core::Ref<display::Stage> stage, std::string title, std::vector<std::string> arguments = {});
    ~WindowHost();
    WindowHost(const WindowHost&) = delete;
    WindowHost& operator=(const WindowHost&) = delete;

    // Opens the window; false, after the line "cannot open a window: no display" on the error output,
    // when there is no display to open it on.
    bool open();
    // The window's icon from straight (not premultiplied) 0xAARRGGBB pixels, or from a PNG file; may be
    // called before open().
    void setIcon(const std::uint32_t* argb, int width, int height);
    bool setIcon(const std::string& path);

    // Opens the window when it is not yet open, and runs until the application exits; returns the exit
    // code (kNoDisplay when no window could be opened).
    int run();
    // One round of the loop: the window's events, a pump, and the window brought in line with the stage.
    void step();

    Loop& loop() { return loop_; }
    std::size_t errors() const { return loop_.errors(); }

private:
    struct Window;

    void handleEvents();
    void resized();
    void present();
    void follow();
    void sleepUntilDue();

    Loop loop_;
    std::string title_;
    std::unique_ptr<Window> window_;
};

} // namespace runtime::host::window
