#pragma once
// Gives display objects pointer images of their own: while the pointer is over a registered object, its
// image follows the pointer on the mouse layer and the system pointer is hidden unless told otherwise.

#include "common/view/QoMouseCursor.h"
#include "runtime/core/Event.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/display/Sprite.h"
#include "tkit/utils/core/Singleton.h"

#include <unordered_map>

namespace common::driver {

using runtime::core::Ref;
using runtime::display::DisplayObject;

class CursorDriver : public tkit::utils::core::Singleton {
public:
    static Ref<CursorDriver> getInstance() { return getInstanceOrCreate<CursorDriver>(); }

    // Keeps the layer the cursor is shown on.
    void startup(const Ref<runtime::display::Sprite>& layer);
    // Stores the object's image (replacing an earlier one) and watches the object for the pointer.
    void regist(const Ref<DisplayObject>& disobj, const Ref<DisplayObject>& cursor, bool hideMouse = true);
    // Handles a pointer-out of the object's own making, then stops watching it and forgets it.
    void remove(const Ref<DisplayObject>& disobj);

    // The one shared cursor sprite, built on first use.
    Ref<view::QoMouseCursor> cursor() const;
    // How many registered objects are still alive.
    std::size_t registrationCount() const;

    static constexpr const char* kNotInstalled = "没有安装CursorDriver";

private:
    struct Registration {
        // The object itself, held weakly: a registration lapses with its object.
        runtime::core::WeakRef<DisplayObject> key;
        Ref<DisplayObject> cursor;
        bool hideMouse = true;
    };

    void overHandler(runtime::core::Event& event);
    void outHandler(runtime::core::Event& event);
    void watch(DisplayObject& disobj, bool on);
    // The live registration of the object, or null; lapsed entries are dropped on the way.
    const Registration* find(const DisplayObject* disobj);
    void prune();

    Ref<runtime::display::Sprite> container;
    std::unordered_map<const DisplayObject*, Registration> registrations;
};

} // namespace common::driver
