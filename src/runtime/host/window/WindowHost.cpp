/*
 * Runs the application in an SDL window. After open() has set up the window and the services
 * around it, run() repeats step(): events go to the stage and the application, the loop is pumped,
 * and follow() carries the stage's wishes back to the window system. The loop draws through
 * present(), which copies changed parts of a pixel buffer to the window's surface. Window holds
 * the SDL resources together with the state last sent to SDL, so that only differences are sent
 * again.
 */
#include "runtime/host/window/WindowHost.h"

#include "runtime/audio/Mixer.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Log.h"
#include "runtime/core/MainQueue.h"
#include "runtime/display/Stage.h"
#include "runtime/host/Application.h"
#include "runtime/host/window/KeyMap.h"
#include "runtime/text/SystemClipboard.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace runtime::host::window {

namespace {

// The stage draws 32-bit ARGB, so a buffer row is width * 4 bytes long.
constexpr int kBytesPerPixel = 4;

// Without a display the window system falls back to drawing nowhere; that counts as a display only when
// it was asked for by name, as tests do.
bool onScreen()
{
    // The driver name is null while no video driver runs, and a string_view must not be built from
    // null.
    std::string_view driver = SDL_GetCurrentVideoDriver() != nullptr ? SDL_GetCurrentVideoDriver() : "";
    const char* requested = std::getenv("SDL_VIDEODRIVER");
    bool standIn = driver == "offscreen" || driver == "dummy";
    return !standIn || (requested != nullptr && *requested != '\0');
}

// The window systems whose display the environment names. Left to itself the library tries every one
// it knows, and some of them print a complaint of their own when they find none.
std::string namedWindowSystems()
{
    // With both variables set the result is "x11,wayland", a list SDL tries from left to right.
    // Variables that are set but empty count as unset.
    std::string list;
    for (auto [variable, driver] : {std::pair{"DISPLAY", "x11"}, std::pair{"WAYLAND_DISPLAY", "wayland"}}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') {
            list += list.empty() ? driver : std::string(",") + driver;
        }
    }
    return list;
}

// Returns false in every case, so that open() can report and fail in one statement. The exact
// reason goes to the debug log, the plain message to the error stream.
bool noDisplay(std::string_view reason)
{
    core::Log::debug("{}", reason);
    std::cerr << "cannot open a window: no display\n";
    return false;
}

} // namespace

// Everything of the window system's that the host holds.
struct WindowHost::Window {
    // Null until open() has succeeded; the other methods test it to learn whether there is a
    // window.
    SDL_Window* window = nullptr;
    // Owned here, and may be set before the window exists; open() then applies it.
    SDL_Surface* icon = nullptr;
    SDL_Surface* surface = nullptr; // the one presented last: a new one must be filled whole
    // The stage's picture, width * height ARGB values without padding. resized() replaces it
    // together with the two sizes below.
    std::vector<std::uint32_t> pixels;
    int width = 0; // device pixels of the drawable
    int height = 0;
    double pixelRatio = 1;
    // Set once SDL's video has started, so the destructor stops only what was started, even when
    // open() failed later.
    bool videoStarted = false;
    // From here on, several fields record what SDL was last told; follow() compares the stage's
    // state with them.
    bool textInput = false;
    SDL_Rect textArea{};
    std::optional<display::Cursor> cursor;      // nothing until the first one is set
    std::array<SDL_Cursor*, 3> systemCursors{}; // arrow, hand, text beam, made when first shown
    bool fullScreen = false;
    bool keepAwake = false;
    std::vector<std::string> arguments;

    // The order matters: cursors and window belong to the video subsystem and must go before it is
    // shut down. The null tests cover a host that was never opened or failed halfway.
    ~Window()
    {
        for (SDL_Cursor* shape : systemCursors) {
            if (shape != nullptr) {
                SDL_FreeCursor(shape);
            }
        }
        if (icon != nullptr) {
            SDL_FreeSurface(icon);
        }
        if (window != nullptr) {
            SDL_DestroyWindow(window);
        }
        if (videoStarted) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
        }
    }
};

// Nothing of SDL is touched yet; that waits for open(). The present callback keeps a pointer to
// this host, so the host must stay at its address while the loop can call it.
WindowHost::WindowHost(core::Ref<display::Stage> stage, std::string title, std::vector<std::string> arguments)
    : loop_(std::move(stage))
    , title_(std::move(title))
    , window_(std::make_unique<Window>())
{
    window_->arguments = std::move(arguments);
    loop_.setPresent([this] { present(); });
}

WindowHost::~WindowHost()
{
    // No worker may push into the window system once it is gone.
    core::MainQueue::instance().setWakeHandler(nullptr);
}

bool WindowHost::open()
{
    // A second call does nothing, so a caller may open the window before run(), which calls open()
    // itself.
    if (window_->window != nullptr) {
        return true;
    }
    // Measured: presenting a surface through the CPU costs far less than a GL context without a GPU.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    // Fingers are handled as fingers, and the mouse as the mouse: no event is made up for the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The screen saver stays on unless the application asks to keep the screen awake.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // A driver the user asked for is left alone. Otherwise SDL is limited to the systems the
    // environment names, and with none named it is not even started. Like the hints above, this
    // must come before the video subsystem starts, which is when the driver is chosen.
    const char* requested = std::getenv("SDL_VIDEODRIVER");
    if (requested == nullptr || *requested == '\0') {
        std::string systems = namedWindowSystems();
        if (systems.empty()) {
            return noDisplay("the environment names no display");
        }
        SDL_SetHint(SDL_HINT_VIDEODRIVER, systems.c_str());
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        return noDisplay(std::string("the window system did not start: ") + SDL_GetError());
    }
    // Recorded before the next checks, since each of them can return early and the destructor must
    // still stop the video.
    window_->videoStarted = true;
    if (!onScreen()) {
        return noDisplay("the window system found only a stand-in for a display");
    }
    const auto& stage = loop_.stage();
    // The size is in window points. On a high-density display the surface can have more pixels
    // than that; resized() works out the ratio.
    window_->window = SDL_CreateWindow(title_.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
        stage->authoredWidth(), stage->authoredHeight(), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_->window == nullptr) {
        return noDisplay(std::string("no window: ") + SDL_GetError());
    }
    if (window_->icon != nullptr) {
        SDL_SetWindowIcon(window_->window, window_->icon);
    }
    // The display index is negative on failure, and max() then falls back to the first display. If
    // the mode cannot be read, the application's resolution is left as it was.
    SDL_DisplayMode mode{};
    if (SDL_GetDesktopDisplayMode(std::max(SDL_GetWindowDisplayIndex(window_->window), 0), &mode) == 0) {
        Application::instance().setScreenResolution(mode.w, mode.h);
    }
    SDL_StopTextInput(); // on by default; only an editable field with the focus wants it
    // Work posted from a worker wakes the host at once, so it need not wake often to look.
    if (Uint32 wake = SDL_RegisterEvents(1); wake != static_cast<Uint32>(-1)) {
        // The event carries no data, and handleEvents() ignores its type. Its arrival alone ends
        // the wait in sleepUntilDue(). SDL allows events to be pushed from other threads.
        core::MainQueue::instance().setWakeHandler([wake] {
            SDL_Event event{};
            event.type = wake;
            SDL_PushEvent(&event);
        });
    }
    // The clipboard and the sound device are set up only once the window exists, so a failed
    // open() leaves both untouched.
    text::Clipboard::install(std::make_unique<text::SystemClipboard>());
    audio::Mixer::instance().useDevice();
    // Gives the buffer and the stage their first size; until then present() finds an empty buffer
    // and draws nothing.
    resized();
    // The task takes its own copy of the arguments, so it does not depend on this host's window
    // state when it runs.
    core::MainQueue::instance().post(
        [arguments = window_->arguments] { Application::instance().hostInvoke(arguments); });
    return true;
}

// Copies the caller's pixels, so they need not outlive the call. `argb` must hold width * height
// values without padding between rows. If no surface can be made, the earlier icon stays.
void WindowHost::setIcon(const std::uint32_t* argb, int width, int height)
{
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (icon == nullptr) {
        return;
    }
    // Rows are copied one by one because SDL may pad them: the source advances by `width` pixels,
    // the target by `pitch` bytes.
    for (int row = 0; row < height; ++row) {
        std::copy_n(argb + static_cast<std::ptrdiff_t>(row) * width, width,
            reinterpret_cast<std::uint32_t*>(static_cast<unsigned char*>(icon->pixels) + row * icon->pitch));
    }
    // The old icon is released only now that its replacement is complete. SDL keeps its own copy
    // for the window.
    if (window_->icon != nullptr) {
        SDL_FreeSurface(window_->icon);
    }
    window_->icon = icon;
    if (window_->window != nullptr) {
        SDL_SetWindowIcon(window_->window, icon);
    }
}

bool WindowHost::setIcon(const std::string& path)
{
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (loaded == nullptr) {
        core::Log::warning("no icon from {}: {}", path, IMG_GetError());
        return false;
    }
    // Brings any loaded format to the same ARGB layout as the other overload. The loaded surface
    // is released right after, whether or not the conversion worked.
    SDL_Surface* icon = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (icon == nullptr) {
        return false;
    }
    if (window_->icon != nullptr) {
        SDL_FreeSurface(window_->icon);
    }
    window_->icon = icon;
    if (window_->window != nullptr) {
        SDL_SetWindowIcon(window_->window, icon);
    }
    return true;
}

// Returns kNoDisplay when no window could be opened, otherwise the application's exit code.
int WindowHost::run()
{
    if (!open()) {
        return kNoDisplay;
    }
    Application& application = Application::instance();
    // How many frames ran in each stretch, for the debug output: what a slow machine shows first.
    std::int64_t stretchStart = core::Clock::now();
    std::uint64_t stretchFrames = loop_.frameCount();
    while (!application.exitRequested()) {
        step();
        // Divides by the time that really passed, which can exceed the reporting interval: 300
        // frames in 5000 ms are logged as 60.
        if (std::int64_t now = core::Clock::now(); now - stretchStart >= kRateReportMs) {
            core::Log::debug("{} frames a second",
                static_cast<double>(loop_.frameCount() - stretchFrames) * 1000.0 /
                    static_cast<double>(now - stretchStart));
            stretchStart = now;
            stretchFrames = loop_.frameCount();
        }
        // Asked again because the step may have requested the exit; sleeping first would delay it.
        if (!application.exitRequested()) {
            sleepUntilDue();
        }
    }
    return application.exitCode();
}

// Input comes first so that this pump already sees it, and follow() last so that cursor, text
// input or full screen changed by the pump reach the window in the same step.
void WindowHost::step()
{
    handleEvents();
    loop_.pump();
    follow();
}

void WindowHost::sleepUntilDue()
{
    // A wake 12 ms ahead waits 12 ms, one already overdue waits 0, and a distant one is cut to
    // kMaxIdleWaitMs, which also keeps the value within an int.
    std::int64_t wait = std::clamp<std::int64_t>(loop_.nextWake() - core::Clock::now(), 0, kMaxIdleWaitMs);
    if (wait > 0) {
        // With a null event SDL leaves the arrived event in its queue, where the next
        // handleEvents() finds it.
        SDL_WaitEventTimeout(nullptr, static_cast<int>(wait));
    }
}

// Takes device pixels from the surface and points from the window. Without a surface the points
// serve for both, and the ratio becomes 1.
void WindowHost::resized()
{
    int pointsWide = 0;
    int pointsHigh = 0;
    SDL_GetWindowSize(window_->window, &pointsWide, &pointsHigh);
    SDL_Surface* surface = SDL_GetWindowSurface(window_->window);
    int width = surface != nullptr ? surface->w : pointsWide;
    int height = surface != nullptr ? surface->h : pointsHigh;
    if (width <= 0 || height <= 0) {
        return; // minimised: keep the last size
    }
    window_->width = width;
    window_->height = height;
    // A surface 1600 pixels wide in a window of 800 points gives 2.
    window_->pixelRatio = pointsWide > 0 ? static_cast<double>(width) / pointsWide : 1.0;
    window_->pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    window_->surface = nullptr; // fill the next one whole
    // By now the buffer, its sizes and the ratio agree, so whatever the stage does on a resize
    // finds them consistent.
    loop_.guard("a resize", [&] { loop_.stage()->hostResize(width, height, window_->pixelRatio); });
}

// Has the stage draw into the buffer, then copies the changed rectangles to the window's surface,
// converting to its format.
void WindowHost::present()
{
    Window& w = *window_;
    if (w.window == nullptr || w.pixels.empty()) {
        return;
    }
    std::vector<geom::Rectangle> changed =
        loop_.stage()->hostRender(w.pixels.data(), w.width, w.height, w.width * kBytesPerPixel);
    // Fetched anew each time, because SDL may replace the surface when the window changes size.
    SDL_Surface* surface = SDL_GetWindowSurface(w.window);
    if (surface == nullptr) {
        return;
    }
    // The overlap of buffer and surface. Their sizes can differ until the resize event is handled,
    // and copying past either one would leave its memory.
    const geom::Rectangle whole{
        0, 0, static_cast<double>(std::min(w.width, surface->w)), static_cast<double>(std::min(w.height, surface->h))};
    const bool fresh = surface != w.surface;
    std::vector<SDL_Rect> rects;
    // A new surface holds none of the earlier picture, so the changes alone would not do. Each
    // rectangle is widened to whole pixels and cut to the overlap.
    for (const geom::Rectangle& change : fresh ? std::vector<geom::Rectangle>{whole} : changed) {
        geom::Rectangle r = change.roundedOut().intersection(whole);
        if (!r.isEmpty()) {
            rects.push_back(
                {static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.width), static_cast<int>(r.height)});
        }
    }
    if (rects.empty()) {
        return;
    }
    if (SDL_MUSTLOCK(surface)) {
        SDL_LockSurface(surface);
    }
    for (const SDL_Rect& r : rects) {
        // The source counts in pixels, the target in bytes with the surface's own pitch and pixel
        // size. In a buffer 100 wide, a rectangle at x 10, y 2 starts at pixel 2 * 100 + 10 = 210.
        const std::uint32_t* from = w.pixels.data() + static_cast<std::ptrdiff_t>(r.y) * w.width + r.x;
        auto* to = static_cast<unsigned char*>(surface->pixels) + static_cast<std::ptrdiff_t>(r.y) * surface->pitch +
            static_cast<std::ptrdiff_t>(r.x) * surface->format->BytesPerPixel;
        SDL_ConvertPixels(r.w, r.h, SDL_PIXELFORMAT_ARGB8888, from, w.width * kBytesPerPixel, surface->format->format,
            to, surface->pitch);
    }
    if (SDL_MUSTLOCK(surface)) {
        SDL_UnlockSurface(surface);
    }
    // The surface is remembered only after it was filled whole; from then on partial updates are
    // enough.
    if (fresh) {
        SDL_UpdateWindowSurface(w.window);
        w.surface = surface;
    } else {
        SDL_UpdateWindowSurfaceRects(w.window, rects.data(), static_cast<int>(rects.size()));
    }
}

namespace {

// The runtime's numbers differ from SDL's: 0 is primary, 1 middle, 2 secondary. Any further button
// counts as primary.
int buttonOf(std::uint8_t sdlButton)
{
    constexpr int kPrimary = 0;
    constexpr int kMiddle = 1;
    constexpr int kSecondary = 2;
    switch (sdlButton) {
    case SDL_BUTTON_MIDDLE:
        return kMiddle;
    case SDL_BUTTON_RIGHT:
        return kSecondary;
    default:
        return kPrimary;
    }
}

// Serves presses and releases alike; the event's type sets the first field. The character comes
// from the key alone, while typed text arrives separately as SDL_TEXTINPUT.
display::KeyInput keyInputOf(const SDL_KeyboardEvent& key)
{
    const SDL_Keycode symbol = key.keysym.sym;
    const bool shift = (key.keysym.mod & KMOD_SHIFT) != 0;
    display::KeyInput input{key.type == SDL_KEYDOWN, KeyMap::keyCode(symbol), KeyMap::charCode(symbol, shift), shift,
        (key.keysym.mod & KMOD_CTRL) != 0, (key.keysym.mod & KMOD_ALT) != 0};
    input.location = KeyMap::location(symbol);
    return input;
}

} // namespace

void WindowHost::handleEvents()
{
    using Kind = display::PointerInput::Kind;
    const auto& stage = loop_.stage();
    Application& application = Application::instance();
    // A touch id of -1 marks the mouse; fingers pass their own id.
    auto pointer = [&](Kind kind, double x, double y, int button = 0, double wheel = 0, std::int64_t touch = -1) {
        display::PointerInput input{kind, x, y};
        input.button = button;
        input.wheel = wheel;
        input.touchId = touch;
        loop_.guard("pointer input", [&] { stage->hostPointer(input); });
    };
    // SDL gives finger positions as fractions of the window, so they are scaled to the points the
    // mouse uses: 0.5 in a window 800 wide becomes 400.
    auto finger = [&](Kind kind, const SDL_TouchFingerEvent& f) {
        int pointsWide = 0;
        int pointsHigh = 0;
        SDL_GetWindowSize(window_->window, &pointsWide, &pointsHigh);
        pointer(kind, f.x * pointsWide, f.y * pointsHigh, 0, 0, static_cast<std::int64_t>(f.fingerId));
    };

    auto activation = [&](bool active) {
        loop_.guard("activation", [&] {
            if (active) {
                application.hostActivate();
            } else {
                application.hostDeactivate();
            }
        });
    };

    SDL_Event event;
    // Empties the queue, so that all input waiting is delivered before the loop is pumped.
    while (SDL_PollEvent(&event) != 0) {
        switch (event.type) {
        case SDL_QUIT:
            // The window is not closed here: run() goes on until the application reports that an
            // exit was requested.
            loop_.guard("exiting", [&] { application.hostExiting(); });
            break;
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERFOREGROUND:
            activation(event.type == SDL_APP_DIDENTERFOREGROUND);
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                resized();
                break;
            case SDL_WINDOWEVENT_EXPOSED:
                // The surface still holds the last picture, so it is shown again without drawing.
                // After a resize the pointer is null, and the next present() fills the window
                // whole.
                if (window_->surface != nullptr) {
                    SDL_UpdateWindowSurface(window_->window);
                }
                break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
            case SDL_WINDOWEVENT_FOCUS_LOST:
                activation(event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED);
                break;
            case SDL_WINDOWEVENT_LEAVE:
                pointer(Kind::Leave, 0, 0);
                break;
            default:
                break;
            }
            break;
        case SDL_MOUSEMOTION:
            // Mouse events that SDL makes up from touches are dropped, as the finger cases below
            // already deliver them.
            if (event.motion.which != SDL_TOUCH_MOUSEID) {
                pointer(Kind::Move, event.motion.x, event.motion.y);
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which != SDL_TOUCH_MOUSEID) {
                pointer(event.type == SDL_MOUSEBUTTONDOWN ? Kind::Down : Kind::Up, event.button.x, event.button.y,
                    buttonOf(event.button.button));
            }
            break;
        case SDL_MOUSEWHEEL:
            if (event.wheel.which != SDL_TOUCH_MOUSEID) {
                // A flipped direction reverses the sign, and negating it gives every wheel the
                // same sense.
                double delta =
                    event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.preciseY : event.wheel.preciseY;
                pointer(Kind::Wheel, event.wheel.mouseX, event.wheel.mouseY, 0, delta);
            }
            break;
        case SDL_FINGERDOWN:
            finger(Kind::Down, event.tfinger);
            break;
        case SDL_FINGERMOTION:
            finger(Kind::Move, event.tfinger);
            break;
        case SDL_FINGERUP:
            finger(Kind::Up, event.tfinger);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            display::KeyInput input = keyInputOf(event.key);
            loop_.guard("key input", [&] {
                // The stage receives the key before the application does.
                stage->hostKey(input);
                application.hostKey(input);
            });
            break;
        }
        case SDL_TEXTINPUT:
            loop_.guard("text input", [&] { stage->hostTextInput(event.text.text); });
            break;
        case SDL_TEXTEDITING:
            loop_.guard(
                "text input", [&] { stage->hostComposition(event.edit.text, event.edit.start, event.edit.length); });
            break;
        default:
            break;
        }
    }
}

// Brings the window in line with the stage after each pump. Every part compares with the value
// last sent and calls SDL only on a difference, as this runs on every step.
void WindowHost::follow()
{
    Window& w = *window_;
    if (w.window == nullptr) {
        return;
    }
    const auto& stage = loop_.stage();

    bool wantsText = stage->wantsTextInput();
    if (wantsText) {
        geom::Rectangle area = stage->textInputArea().roundedOut();
        SDL_Rect rect{static_cast<int>(area.x), static_cast<int>(area.y), static_cast<int>(area.width),
            static_cast<int>(area.height)};
        // The area is sent when input begins or the field has moved, and before input starts, so
        // that the input method's window opens in the right place.
        if (!w.textInput || !SDL_RectEquals(&rect, &w.textArea)) {
            SDL_SetTextInputRect(&rect);
            w.textArea = rect;
        }
        if (!w.textInput) {
            SDL_StartTextInput();
        }
    } else if (w.textInput) {
        SDL_StopTextInput();
    }
    w.textInput = wantsText;

    display::Cursor cursor = stage->cursor();
    // The stored cursor is empty at first and so differs from any value, which makes the first
    // pass always set one.
    if (cursor != w.cursor) {
        w.cursor = cursor;
        if (cursor == display::Cursor::Hidden) {
            SDL_ShowCursor(SDL_DISABLE);
        } else {
            // The cursor's value indexes both arrays, so kShapes must keep the enum's order:
            // arrow, hand, text beam. A new shape needs a place in both, and Hidden must never get
            // here.
            auto index = static_cast<std::size_t>(cursor);
            static constexpr SDL_SystemCursor kShapes[] = {
                SDL_SYSTEM_CURSOR_ARROW, SDL_SYSTEM_CURSOR_HAND, SDL_SYSTEM_CURSOR_IBEAM};
            if (w.systemCursors[index] == nullptr) {
                w.systemCursors[index] = SDL_CreateSystemCursor(kShapes[index]);
            }
            SDL_SetCursor(w.systemCursors[index]);
            // Needed even for an unchanged shape, since the cursor may have been hidden before.
            SDL_ShowCursor(SDL_ENABLE);
        }
    }

    bool fullScreen = stage->displayState() == display::Stage::DisplayState::FullScreen;
    if (fullScreen != w.fullScreen) {
        w.fullScreen = fullScreen;
        // The desktop kind of full screen keeps the display's resolution. The new window size
        // comes back as an event and is handled by resized().
        SDL_SetWindowFullscreen(w.window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    }

    // The screen saver is switched only when the application's wish changes, starting from the
    // allowed state that open() asked for.
    bool keepAwake = Application::instance().keepAwake();
    if (keepAwake != w.keepAwake) {
        w.keepAwake = keepAwake;
        if (keepAwake) {
            SDL_DisableScreenSaver();
        } else {
            SDL_EnableScreenSaver();
        }
    }
}

} // namespace runtime::host::window
