#pragma once
// The root of the display tree, one per host: it maps the window onto the authored stage by its scale
// mode, turns the host's raw input into display events, runs the frame cycle and draws what changed.

#include "runtime/core/Callback.h"
#include "runtime/display/Cursor.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/geom/Matrix.h"
#include "runtime/geom/Rectangle.h"

#include <cstdint>
#include <exception>
#include <memory>
#include <string_view>
#include <vector>

namespace runtime::render {
class Renderer;
}

namespace runtime::display {

class InteractiveObject;
class Sprite;
class StageInput;

// One pointer action as the host saw it. Coordinates are window points (device pixels / pixelRatio).
// button: 0 primary, 1 middle, 2 secondary. touchId: -1 for a mouse, else the finger's id.
struct PointerInput {
    enum class Kind { Move, Down, Up, Wheel, Leave } kind;
    double x, y; /* window pixels */
    int button = 0;
    double wheel = 0;
    std::int64_t touchId = -1;
};

// One key press or release; keyCode is one of the Keyboard constants, charCode the Unicode code point
// the key types (0 for none).
struct KeyInput {
    bool down;
    std::uint32_t keyCode;
    std::uint32_t charCode;
    bool shift, ctrl, alt;
    std::int32_t location = 0;
};

class Stage : public DisplayObjectContainer {
public:
    enum class ScaleMode { ShowAll, NoBorder, ExactFit, NoScale };
    enum class Align { Center, Top, Bottom, Left, Right, TopLeft, TopRight, BottomLeft, BottomRight };
    enum class Quality { Low, Medium, High, Best };
    enum class DisplayState { Normal, FullScreen };
    using Cursor = display::Cursor;
    using FrameHook = core::Callback<void()>;

    // The authored size; the window starts at that size with a pixel ratio of 1.
    explicit Stage(int width = kDefaultWidth, int height = kDefaultHeight);
    ~Stage() override;

    // The stage that input and the frame cycle run on (the last one made); null before.
    static Stage* current();

    // The stage's size in stage units: the authored size, or the window's size under NoScale.
    int stageWidth() const;
    int stageHeight() const;
    int authoredWidth() const { return authoredWidth_; }
    int authoredHeight() const { return authoredHeight_; }

    ScaleMode scaleMode() const { return scaleMode_; }
    void setScaleMode(ScaleMode mode);
    Align align() const { return align_; }
    void setAlign(Align align);
    // Reads "", "T", "B", "L", "R", "TL", "TR", "BL", "BR" in any case; anything else is Center.
    static Align alignFromString(std::string_view text);
    Quality quality() const { return quality_; }
    void setQuality(Quality quality);
    DisplayState displayState() const { return displayState_; }
    void setDisplayState(DisplayState state) { displayState_ = state; }
    // Whether the picture turns with the device. A desktop does not turn, so it is only kept.
    bool autoOrients() const { return autoOrients_; }
    void setAutoOrients(bool on) { autoOrients_ = on; }
    // Frames a second, held within kMinFrameRate..kMaxFrameRate: the rate the frames really come at.
    double frameRate() const { return frameRate_; }
    void setFrameRate(double fps);
    // The background colour, 0xRRGGBB.
    std::uint32_t color() const { return color_; }
    void setColor(std::uint32_t rgb);

    // The object with keyboard focus; setting it sends focusOut and focusIn.
    Ref<InteractiveObject> focus() const;
    void setFocus(const Ref<InteractiveObject>& object);
    // Asks for a "render" event to every listener before the next draw.
    void invalidate() { invalidated_ = true; }

    // The last pointer position in stage coordinates.
    geom::Point pointer() const { return pointer_; }
    // Stage coordinates to device pixels of the drawable, and back.
    geom::Matrix stageToDevice() const;
    // Window points to stage coordinates, and back.
    geom::Point windowToStage(double x, double y) const;
    geom::Point stageToWindow(const geom::Point& stagePoint) const;
    // The object a press at this stage point would reach (the stage itself where nothing takes it).
    Ref<InteractiveObject> hitTarget(const geom::Point& stagePoint) const;

    // Frame-cycle hooks for the authored clips: `advance` moves playheads before enterFrame, `scripts`
    // runs frame scripts after frameConstructed.
    static void setFrameHooks(FrameHook advance, FrameHook scripts);

    // ---- the host-facing API ----
    void hostResize(int windowWidth, int windowHeight,
        double pixelRatio); // device pixels of the drawable area, and device pixels per window point
    void hostPointer(const PointerInput&);
    void hostKey(const KeyInput&);
    void hostTextInput(std::string_view utf8);                                    // committed text
    void hostComposition(std::string_view utf8, int cursor, int selectionLength); // preedit; cursor in characters
    bool wantsTextInput() const;                                                  // focus is an editable text field
    geom::Rectangle textInputArea() const; // in window pixels, for the candidate window
    Cursor cursor() const;
    void hostEnterFrame(); // one frame: enterFrame to every listener (on or off the stage), frame scripts hook,
                           // exitFrame; then "render" if invalidated
    // The buffer must still hold the last frame drawn into it: another buffer or size is drawn whole.
    // Draws what changed into a premultiplied ARGB32 buffer of the drawable size; returns the changed rectangles
    // (device pixels); empty when nothing changed.
    std::vector<geom::Rectangle> hostRender(std::uint32_t* pixels, int width, int height, int strideBytes);
    // The end of a frame without drawing it: the render event, and the frame's first error passed on.
    void hostFrameDone();

    // Draws the whole stage into the buffer whatever changed, without touching the record of what
    // changed; for comparisons and screenshots.
    void renderAll(std::uint32_t* pixels, int width, int height, int strideBytes);
    int deviceWidth() const { return deviceWidth_; }
    int deviceHeight() const { return deviceHeight_; }
    double pixelRatio() const { return pixelRatio_; }

    static constexpr int kDefaultWidth = 800;
    static constexpr int kDefaultHeight = 600;
    // The slowest still draws a frame every hundred seconds (a game in the background asks for less).
    static constexpr double kMinFrameRate = 0.01;
    static constexpr double kMaxFrameRate = 1000;

protected:
    void constructed() override;

private:
    friend class DisplayObject;
    friend class DisplayObjectContainer;
    friend class Sprite;
    friend class StageInput;

    // Objects with listeners of the frame-cycle types hear them on or off the stage.
    static void listenBroadcast(std::string_view type, DisplayObject& object);
    void broadcast(std::string_view type);
    void sendRenderIfInvalidated();
    void rethrowFrameError();
    // Redraws after a change of how the window shows the stage; "resize" when the stage's size changed.
    void layoutChanged(int oldWidth, int oldHeight);
    // Called by display objects: damage in device pixels to redraw at the next render.
    void addDamage(const geom::Rectangle& deviceRect);

    int authoredWidth_;
    int authoredHeight_;
    int deviceWidth_;
    int deviceHeight_;
    double pixelRatio_ = 1;
    ScaleMode scaleMode_ = ScaleMode::ShowAll;
    Align align_ = Align::Center;
    Quality quality_ = Quality::High;
    DisplayState displayState_ = DisplayState::Normal;
    bool autoOrients_ = false;
    double frameRate_ = kDefaultFrameRate;
    std::uint32_t color_ = kDefaultColor;
    bool invalidated_ = false;
    geom::Point pointer_;
    WeakRef<InteractiveObject> focus_;
    std::exception_ptr frameError_;
    std::vector<Ref<DisplayObject>> broadcastTargets_;
    std::unique_ptr<StageInput> input_;
    std::unique_ptr<render::Renderer> renderer_;

    static constexpr double kDefaultFrameRate = 24;
    static constexpr std::uint32_t kDefaultColor = 0xFFFFFF;
};

} // namespace runtime::display
