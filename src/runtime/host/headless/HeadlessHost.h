#pragma once
// The host without a window, for tests and the drive tool: the same loop and renderer on a virtual clock
// that moves only when asked, into an offscreen picture drawn when it is asked for, with the sound mixer
// silent. Input is given in
// stage coordinates. Before each pump it waits for the background jobs in flight, so that a load always
// completes at the same frame and a run repeats exactly.

#include "runtime/core/Object.h"
#include "runtime/display/Stage.h"
#include "runtime/host/Loop.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace runtime::host::headless {

class HeadlessHost {
public:
    struct Settings {
        // The picture's size in stage units; 0 takes the stage's authored size.
        int width = 0;
        int height = 0;
        double pixelRatio = 1;
        // Where the virtual clock starts.
        std::int64_t startMs = 0;
        // Handed to the game with "invoke" at the first pump.
        std::vector<std::string> arguments;
    };

    explicit HeadlessHost(core::Ref<display::Stage> stage);
    HeadlessHost(core::Ref<display::Stage> stage, Settings settings);
    ~HeadlessHost();
    HeadlessHost(const HeadlessHost&) = delete;
    HeadlessHost& operator=(const HeadlessHost&) = delete;

    // Moves the clock on by `ms`, stopping at every frame and timer tick on the way.
    void advance(std::int64_t ms);
    // Moves the clock on until `count` more frames have run.
    void frames(int count);

    // The pointer, at stage coordinates.
    void pointerMove(double x, double y);
    void pointerDown(double x, double y, int button = 0);
    void pointerUp(double x, double y, int button = 0);
    // Down and up at one place.
    void click(double x, double y);
    void wheel(double x, double y, double delta);
    void pointerLeave();
    // A key press or release; a key code of display::Keyboard and the character it types (0 for none).
    void key(bool down, std::uint32_t keyCode, std::uint32_t charCode = 0, bool shift = false, bool ctrl = false,
        bool alt = false);
    // Down and up.
    void pressKey(std::uint32_t keyCode, std::uint32_t charCode = 0);
    // Types a text: each character as its key down, the text input, and its key up.
    void type(std::string_view utf8);
    // Input-method editing: the text being composed, with the caret and selection in it.
    void compose(std::string_view utf8, int cursor = 0, int selectionLength = 0);
    void activate();
    void deactivate();
    // The system asks to close; false when a listener kept the application open.
    bool requestExit();

    // Writes the whole stage as it looks now to a PNG file; false when the file cannot be written.
    bool shot(const std::string& path) const;
    // The picture as the last frame drew it: premultiplied ARGB, one row after another.
    // The picture is drawn when it is asked for, not on every frame: a long run costs only its logic.
    const std::vector<std::uint32_t>& pixels() const;
    int pixelWidth() const { return width_; }
    int pixelHeight() const { return height_; }

    std::size_t errors() const { return loop_.errors(); }
    std::uint64_t frameCount() const { return loop_.frameCount(); }
    Loop& loop() { return loop_; }
    const core::Ref<display::Stage>& stage() const { return loop_.stage(); }

private:
    void pointer(display::PointerInput::Kind kind, double x, double y, int button, double wheel);
    void present();
    // One pump at the present time, with what the host does around it.
    void pump();

    Loop loop_;
    int width_ = 0;
    int height_ = 0;
    mutable std::vector<std::uint32_t> pixels_;
    // Whether the picture shows the last frame.
    mutable bool drawn_ = false;
};

} // namespace runtime::host::headless
