/*
 * Opens a real SDL window and checks the loop from both ends: with a display it runs frames,
 * passes a key on to the stage and ends on a quit event, and without one opening fails with a
 * single line of text. The first test feeds the loop from inside its own frame listener, since run
 * does not return before the quit.
 */
#include "runtime/host/window/WindowHost.h"
#include "runtime/display/Keyboard.h"
#include "runtime/display/KeyboardEvent.h"
#include "runtime/display/Stage.h"
#include "runtime/host/Application.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

using namespace runtime;

// Runs the real window loop where a display (or the window system's stand-in for one) is present.
TEST(WindowHost, RunsFramesTakesKeysAndEndsOnQuit)
{
    auto stage = core::make<display::Stage>(320, 240);
    stage->setFrameRate(60);
    host::window::WindowHost window(stage, "window test");
    if (!window.open()) {
        GTEST_SKIP() << "no display";
    }
    int frames = 0;
    std::vector<std::uint32_t> keys;
    stage->addEventListener(display::KeyboardEvent::KEY_DOWN,
        [&](core::Event& e) { keys.push_back(static_cast<display::KeyboardEvent&>(e).keyCode()); });
    stage->addEventListener(core::Event::ENTER_FRAME, [&](core::Event&) {
        ++frames;
        SDL_Event event{};
        // The key and the quit are pushed two frames apart, so that the key is handled while the
        // loop is still running. SDL copies a pushed event, so the local variable may go out of
        // scope.
        if (frames == 2) {
            event.type = SDL_KEYDOWN;
            event.key.type = SDL_KEYDOWN;
            event.key.keysym.sym = SDLK_ESCAPE;
            SDL_PushEvent(&event);
        } else if (frames == 4) {
            event.type = SDL_QUIT;
            SDL_PushEvent(&event);
        }
    });
    EXPECT_EQ(window.run(), 0);
    // Another frame may run before the quit is taken from the queue, so four is the least and not
    // the exact number.
    EXPECT_GE(frames, 4);
    EXPECT_EQ(keys, (std::vector<std::uint32_t>{display::Keyboard::ESCAPE}));
    EXPECT_EQ(window.errors(), 0U);
}

// Whatever the window systems installed, a machine without a display hears of it in one line.
TEST(WindowHost, NoDisplayIsOneLine)
{
    // SDL looks at these variables to choose a driver and find a display. They stay unset for the
    // rest of the process.
    for (const char* variable : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR"}) {
        ::unsetenv(variable);
    }
    auto stage = core::make<display::Stage>(320, 240);
    host::window::WindowHost window(stage, "window test");
    testing::internal::CaptureStderr();
    bool opened = window.open();
    // Fetching the text also ends the capture, so it comes before the checks, whose own output
    // then goes out as usual.
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(opened);
    EXPECT_EQ(said, "cannot open a window: no display\n");
}
