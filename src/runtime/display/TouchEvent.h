#pragma once
// A pointer event as a touch screen reports it: the touch point's id and whether it is the first finger,
// where it is, and for over and out the object on the other side. Every mouse action has its touch twin.

#include "runtime/core/Event.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/geom/Point.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace runtime::display {

class InteractiveObject;

class TouchEvent : public core::Event {
public:
    static constexpr std::string_view TOUCH_BEGIN = "touchBegin";
    static constexpr std::string_view TOUCH_END = "touchEnd";
    static constexpr std::string_view TOUCH_MOVE = "touchMove";
    static constexpr std::string_view TOUCH_TAP = "touchTap";
    static constexpr std::string_view TOUCH_OVER = "touchOver";
    static constexpr std::string_view TOUCH_OUT = "touchOut";
    static constexpr std::string_view TOUCH_ROLL_OVER = "touchRollOver";
    static constexpr std::string_view TOUCH_ROLL_OUT = "touchRollOut";

    explicit TouchEvent(std::string type, bool bubbles = true, bool cancelable = false, std::int64_t touchPointId = 0,
        bool isPrimaryTouchPoint = true, geom::Point local = {}, geom::Point stage = {}, MouseEvent::Keys keys = {},
        const std::shared_ptr<InteractiveObject>& relatedObject = nullptr);

    std::int64_t touchPointID() const { return touchPointId_; }
    bool isPrimaryTouchPoint() const { return primary_; }
    double localX() const { return local_.x; }
    double localY() const { return local_.y; }
    double stageX() const { return stage_.x; }
    double stageY() const { return stage_.y; }
    double pressure() const { return 1; }
    bool ctrlKey() const { return keys_.ctrl; }
    bool shiftKey() const { return keys_.shift; }
    bool altKey() const { return keys_.alt; }
    std::shared_ptr<InteractiveObject> relatedObject() const { return related_.lock(); }

    std::unique_ptr<core::Event> clone() const override { return std::make_unique<TouchEvent>(*this); }

private:
    std::int64_t touchPointId_;
    bool primary_;
    geom::Point local_;
    geom::Point stage_;
    MouseEvent::Keys keys_;
    std::weak_ptr<InteractiveObject> related_;
};

} // namespace runtime::display
