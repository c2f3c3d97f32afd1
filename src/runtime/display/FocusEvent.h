#pragma once
// The keyboard focus moving: focusIn to the object that takes it, focusOut to the one that loses it,
// each naming the other.

#include "runtime/core/Event.h"

#include <memory>
#include <string_view>

namespace runtime::display {

class InteractiveObject;

class FocusEvent : public core::Event {
public:
    static constexpr std::string_view FOCUS_IN = "focusIn";
    static constexpr std::string_view FOCUS_OUT = "focusOut";

    explicit FocusEvent(std::string type, bool bubbles = true, bool cancelable = false,
        const std::shared_ptr<InteractiveObject>& relatedObject = nullptr);

    std::shared_ptr<InteractiveObject> relatedObject() const { return related_.lock(); }

    std::unique_ptr<core::Event> clone() const override { return std::make_unique<FocusEvent>(*this); }

private:
    std::weak_ptr<InteractiveObject> related_;
};

} // namespace runtime::display
