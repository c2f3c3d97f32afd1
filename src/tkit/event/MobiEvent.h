#pragma once
// Pointer event names that are touch names on a touch device and mouse names elsewhere, so that one
// subscription serves both. Each is worked out at every read from the touch-device test, which is fixed
// for the run.

#include <string_view>

namespace tkit::event {

struct MobiEvent {
    static std::string_view CLICK();
    static std::string_view MOUSE_DOWN();
    static std::string_view MOUSE_UP();
    static std::string_view MOUSE_MOVE();
};

} // namespace tkit::event
