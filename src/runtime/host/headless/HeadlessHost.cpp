/*
 * Runs a game without a window, on a virtual clock that moves only when told to, with silent audio
 * and simulated input. advance() and frames() step the clock from one due moment to the next and
 * pump the loop at each. Input calls reach the stage at once, without a pump and inside the loop's
 * error guard. Drawing is lazy: a finished frame only marks the picture stale, and pixels() or
 * shot() renders it on demand.
 */
#include "runtime/host/headless/HeadlessHost.h"

#include "runtime/audio/Mixer.h"
#include "runtime/core/Clock.h"
#include "runtime/core/MainQueue.h"
#include "runtime/display/Keyboard.h"
#include "runtime/display/SvgArt.h"
#include "runtime/host/Application.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

namespace runtime::host::headless {

namespace {

constexpr int kBytesPerPixel = 4;

// The clock turns virtual before the loop first reads it.
core::Ref<display::Stage> onVirtualClock(core::Ref<display::Stage> stage, std::int64_t startMs)
{
    // Called from the constructor's initializer for the loop, whose own constructor reads the
    // clock to place the first frame.
    core::Clock::useVirtual(startMs);
    return stage;
}

// The next code point of a UTF-8 text, and how many bytes it took; a broken byte stands for itself.
std::pair<std::uint32_t, std::size_t> nextCodePoint(std::string_view text)
{
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(0);
    // The high bits of the first byte give the length: 110 means two bytes, 1110 three and 11110
    // four. Anything else, a stray continuation byte included, is taken as one.
    std::size_t length = lead < 0x80 ? 1
        : (lead >> 5) == 0x6         ? 2
        : (lead >> 4) == 0xE         ? 3
        : (lead >> 3) == 0x1E        ? 4
                                     : 1;
    // A sequence cut off by the end of the text would be read past its end, so its first byte
    // stands alone.
    if (length > text.size()) {
        length = 1;
    }
    // The mask keeps the payload bits, 0x1F for two bytes. C3 A9 gives 3, then 3 << 6 | 0x29,
    // which is E9.
    std::uint32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) {
            // Only the lead byte is consumed, so reading resumes at the byte that broke the
            // sequence.
            return {lead, 1};
        }
        code = (code << 6) | (byte(i) & 0x3F);
    }
    return {code, length};
}

// The key that types a character, where one key does: letters and digits, space and Enter.
std::uint32_t keyCodeOf(std::uint32_t character)
{
    if (character < 0x80) {
        char c = static_cast<char>(character);
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) {
            return display::Keyboard::letter(c);
        }
        if (c == ' ') {
            return display::Keyboard::SPACE;
        }
        if (c == '\n') {
            return display::Keyboard::ENTER;
        }
    }
    // Zero means that no single key stands for the character.
    return 0;
}

} // namespace

HeadlessHost::HeadlessHost(core::Ref<display::Stage> stage)
    : HeadlessHost(std::move(stage), Settings{})
{
}

HeadlessHost::HeadlessHost(core::Ref<display::Stage> stage, Settings settings)
    : loop_(onVirtualClock(std::move(stage), settings.startMs))
{
    // The stage is reached through the loop, because the parameter has been moved from.
    const auto& target = loop_.stage();
    int width = settings.width > 0 ? settings.width : target->authoredWidth();
    int height = settings.height > 0 ? settings.height : target->authoredHeight();
    // The buffer is in device pixels: a width of 800 at a ratio of 1.5 gives 1200. Sizes that are
    // not positive fall back to the authored ones.
    width_ = static_cast<int>(std::lround(width * settings.pixelRatio));
    height_ = static_cast<int>(std::lround(height * settings.pixelRatio));
    pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0);
    target->hostResize(width_, height_, settings.pixelRatio);
    Application::instance().setScreenResolution(width_, height_);

    audio::Mixer::instance().useSilent();
    // Waiting for background jobs before each delivery makes their results arrive at the same
    // virtual time on every run, however fast the threads are.
    loop_.setBeforeDrain([] { core::MainQueue::instance().waitForJobs(); });
    display::SvgArt::setPreparing(false);
    loop_.setPresent([this] { present(); });
    // Queued, not sent now, so the launch event goes out when a pump drains the queue, and a game
    // built after this constructor can already be listening.
    core::MainQueue::instance().post(
        [arguments = std::move(settings.arguments)] { Application::instance().hostInvoke(arguments); });
}

HeadlessHost::~HeadlessHost() = default;

void HeadlessHost::present()
{
    loop_.stage()->hostFrameDone();
    // Rendering is put off until someone asks for the picture, so frames nobody looks at cost no
    // drawing.
    drawn_ = false;
}

const std::vector<std::uint32_t>& HeadlessHost::pixels() const
{
    // Repeated calls between two frames return the same buffer without rendering again. The
    // reference stays tied to this host, and a later render overwrites its contents.
    if (!drawn_) {
        drawn_ = true;
        loop_.stage()->hostRender(pixels_.data(), width_, height_, width_ * kBytesPerPixel);
    }
    return pixels_;
}

void HeadlessHost::pump() { loop_.pump(); }

void HeadlessHost::advance(std::int64_t ms)
{
    // A negative time counts as zero, which still pumps once.
    const std::int64_t end = core::Clock::now() + std::max<std::int64_t>(ms, 0);
    for (;;) {
        std::int64_t now = core::Clock::now();
        // Overdue work must not turn the clock back, and a wake-up beyond the end must not
        // overshoot it. With frames due at 40 and 80 and no timers, advance(100) from 0 pumps at
        // 40, 80 and 100.
        std::int64_t next = std::min(std::max(loop_.nextWake(), now), end);
        core::Clock::advance(next - now);
        pump();
        if (next >= end) {
            return;
        }
    }
}

void HeadlessHost::frames(int count)
{
    for (int i = 0; i < count; ++i) {
        const std::uint64_t before = loop_.frameCount();
        // A wake-up may be for a timer tick alone, so this pumps until the loop has really counted
        // a frame.
        while (loop_.frameCount() == before) {
            std::int64_t now = core::Clock::now();
            core::Clock::advance(std::max(loop_.nextWake(), now) - now);
            pump();
        }
    }
}

void HeadlessHost::pointer(display::PointerInput::Kind kind, double x, double y, int button, double wheel)
{
    const auto& target = loop_.stage();
    // Callers give stage coordinates. They are mapped to device pixels and then divided by the
    // pixel ratio, as the input is expected in window units.
    geom::Point device = target->stageToDevice().apply(geom::Point{x, y});
    display::PointerInput input{kind, device.x / target->pixelRatio(), device.y / target->pixelRatio()};
    input.button = button;
    input.wheel = wheel;
    loop_.guard("pointer input", [&] { target->hostPointer(input); });
}

void HeadlessHost::pointerMove(double x, double y) { pointer(display::PointerInput::Kind::Move, x, y, 0, 0); }
void HeadlessHost::pointerDown(double x, double y, int button)
{
    pointer(display::PointerInput::Kind::Down, x, y, button, 0);
}
void HeadlessHost::pointerUp(double x, double y, int button)
{
    pointer(display::PointerInput::Kind::Up, x, y, button, 0);
}
void HeadlessHost::wheel(double x, double y, double delta)
{
    pointer(display::PointerInput::Kind::Wheel, x, y, 0, delta);
}
void HeadlessHost::pointerLeave() { pointer(display::PointerInput::Kind::Leave, 0, 0, 0, 0); }

void HeadlessHost::click(double x, double y)
{
    // The clock stands still throughout, so move, press and release share one moment.
    pointerMove(x, y);
    pointerDown(x, y);
    pointerUp(x, y);
}

void HeadlessHost::key(bool down, std::uint32_t keyCode, std::uint32_t charCode, bool shift, bool ctrl, bool alt)
{
    // Filled by position, so the order here must match the fields of KeyInput.
    display::KeyInput input{down, keyCode, charCode, shift, ctrl, alt};
    loop_.guard("key input", [&] {
        // Both deliveries share one guard: an exception that escapes the stage also keeps this key
        // from the application.
        loop_.stage()->hostKey(input);
        Application::instance().hostKey(input);
    });
}

void HeadlessHost::pressKey(std::uint32_t keyCode, std::uint32_t charCode)
{
    // Sends key events only; type() is the one that also enters text.
    key(true, keyCode, charCode);
    key(false, keyCode, charCode);
}

void HeadlessHost::type(std::string_view utf8)
{
    while (!utf8.empty()) {
        auto [character, length] = nextCodePoint(utf8);
        std::string_view one = utf8.substr(0, length);
        // The view taken above stays valid, since this only moves the start of utf8 and leaves the
        // bytes alone.
        utf8.remove_prefix(length);
        std::uint32_t code = keyCodeOf(character);
        bool shift = character >= 'A' && character <= 'Z';
        key(true, code, character, shift);
        // Control characters enter no text. Typing "A" and a line break gives a shifted key down,
        // the text "A" and key up, then Enter down and up alone.
        if (character >= ' ') {
            loop_.guard("text input", [&] { loop_.stage()->hostTextInput(one); });
        }
        key(false, code, character, shift);
    }
}

void HeadlessHost::compose(std::string_view utf8, int cursor, int selectionLength)
{
    loop_.guard("text input", [&] { loop_.stage()->hostComposition(utf8, cursor, selectionLength); });
}

void HeadlessHost::activate()
{
    loop_.guard("activation", [] { Application::instance().hostActivate(); });
}

void HeadlessHost::deactivate()
{
    loop_.guard("activation", [] { Application::instance().hostDeactivate(); });
}

bool HeadlessHost::requestExit()
{
    // Stays false when an exception ends the notice early, because the guard swallows it before
    // the assignment.
    bool ends = false;
    loop_.guard("exiting", [&] { ends = Application::instance().hostExiting(); });
    return ends;
}

bool HeadlessHost::shot(const std::string& path) const
{
    pixels(); // brings the renderer up to the last frame
    // A buffer of its own, so the full redraw leaves the pixels kept for pixels() untouched.
    std::vector<std::uint32_t> picture(pixels_.size(), 0);
    const int stride = width_ * kBytesPerPixel;
    loop_.stage()->renderAll(picture.data(), width_, height_, stride);
    // The surface draws on the vector's memory without owning it, so it has to be destroyed before
    // the vector goes.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(picture.data()), CAIRO_FORMAT_ARGB32, width_, height_, stride);
    cairo_status_t status = cairo_surface_write_to_png(surface, path.c_str());
    cairo_surface_destroy(surface);
    // A path that cannot be written shows up here as false, not as an exception.
    return status == CAIRO_STATUS_SUCCESS;
}

} // namespace runtime::host::headless
