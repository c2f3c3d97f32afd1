#pragma once
// Turns presses on one display object into gesture events: quick slides in four directions, a long press,
// the start of a drag and the end of every press; in speed mode it also measures the pointer's speed.

#include "runtime/core/Event.h"
#include "runtime/core/EventDispatcher.h"
#include "runtime/core/Timer.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/display/Stage.h"
#include "tkit/interfaces/IDispose.h"
#include "tkit/utils/Jumper.h"

#include <cstdint>
#include <string_view>

namespace common::utils {

using runtime::core::Ref;

class Gesturer : public runtime::core::EventDispatcher, public tkit::interfaces::IDispose {
public:
    static constexpr std::string_view SLIDE_LEFT = "slideLeft";
    static constexpr std::string_view SLIDE_RIGHT = "slideRight";
    static constexpr std::string_view SLIDE_UP = "slideUp";
    static constexpr std::string_view SLIDE_DOWN = "slideDown";
    static constexpr std::string_view TAP_OVER = "tapover";
    static constexpr std::string_view LONG_PRESS = "longpress";
    static constexpr std::string_view DRAG = "drag";

    // A pointer that rested this long before its release gives no speed.
    static constexpr std::int64_t kRestMs = 100;
    // The speed is half the displacement between two samples.
    static constexpr double kSpeedDivisor = 2;
    // The move gate opens on the first move, then on every third.
    static constexpr double kMoveGate = 2;

    // Watches `display` (the stage when none is given) once started.
    explicit Gesturer(Ref<runtime::display::DisplayObject> display = nullptr, bool speedMode = false);

    // Makes the timers from the current settings and listens for presses.
    void start();
    // Stops listening and timing and forgets the watched object.
    void dispose() override;

    // Read when start runs or when a press is judged.
    int dragLength = 50;
    int slideLength = 100;
    int slideTime = 300;
    int longPressTime = 400;
    bool delaySendDragEvent = true;

    double speedX() const { return speedX_; }
    double speedY() const { return speedY_; }
    bool draging() const { return draging_; }
    double startX() const { return startX_; }
    double startY() const { return startY_; }
    bool speedMode() const { return speedMode_; }

private:
    void downHandler(runtime::core::Event& event);
    void moveHandler(runtime::core::Event& event);
    void upHandler(runtime::core::Event& event);
    void longPressHandler();
    void endDrag();
    void stopTimers();
    void listenStage(bool on);
    // The pointer's stage position as the event, or else the stage, tells it.
    runtime::geom::Point pointerOf(const runtime::core::Event& event) const;

    runtime::core::WeakRef<runtime::display::DisplayObject> dis;
    // The stage a press listens to for its moves and release.
    runtime::core::WeakRef<runtime::display::Stage> stage_;
    Ref<runtime::core::Timer> slideTimer;
    Ref<runtime::core::Timer> longPressTimer;
    Ref<tkit::utils::Jumper> moveGate;
    bool speedMode_;
    double startX_ = 0;
    double startY_ = 0;
    double speedX_ = 0;
    double speedY_ = 0;
    double sampleX = 0;
    double sampleY = 0;
    std::int64_t lastMoveTime = 0;
    bool draging_ = false;
    bool dragSent = false;
};

} // namespace common::utils
