#pragma once
// The stage's pointer and keyboard state: which object the pointer is over and was pressed on, the
// last click for double clicks, the sprite being dragged; it turns host input into display events.

#include "runtime/display/MouseEvent.h"
#include "runtime/display/Stage.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace runtime::display {

class InteractiveObject;
class Sprite;

class StageInput {
public:
    explicit StageInput(Stage& stage);

    void pointer(const PointerInput& input);
    void key(const KeyInput& input);
    // The display may have moved under a still pointer: over and out as if it had moved.
    void refreshOver();
    // The topmost object that takes the pointer at a stage point (the stage when none does).
    Ref<InteractiveObject> targetAt(const geom::Point& stagePoint) const;
    Ref<InteractiveObject> over() const { return over_.lock(); }

    void startDrag(Sprite& sprite, bool lockCenter, const std::optional<geom::Rectangle>& bounds);
    void stopDrag(const Sprite& sprite);
    bool isDragging(const Sprite& sprite) const;

    static constexpr std::int64_t kDoubleClickMs = 500;

private:
    struct Hit {
        bool hit = false;
        InteractiveObject* target = nullptr;
    };
    Hit find(const DisplayObject& object, const geom::Point& local) const;
    void moveOver(const Ref<InteractiveObject>& target);
    void pressFocus(const Ref<InteractiveObject>& target);
    // Sends the touch twin, then the mouse event, to the target.
    void send(InteractiveObject& target, std::string_view mouseType, std::string_view touchType, bool bubbles,
        const Ref<InteractiveObject>& related = nullptr, double delta = 0);

    Stage& stage_;
    geom::Point point_;
    std::int64_t touchId_ = 0;
    bool inside_ = false; // the pointer is over the window
    bool buttonDown_ = false;
    MouseEvent::Keys keys_;
    WeakRef<InteractiveObject> over_;
    WeakRef<InteractiveObject> pressed_;
    WeakRef<InteractiveObject> lastClick_;
    std::int64_t lastClickMs_ = 0;
    WeakRef<Sprite> dragged_;
};

} // namespace runtime::display
