/*
 * Chooses between a touch and a mouse event name on each call; both are string literals, so the
 * returned views stay valid for the whole run.
 */
#include "tkit/event/MobiEvent.h"

#include "common/utils/mobi/MobiTools.h"

namespace tkit::event {

namespace {
std::string_view pick(std::string_view touch, std::string_view mouse)
{
    return common::utils::mobi::MobiTools::isMobi() ? touch : mouse;
}
} // namespace

std::string_view MobiEvent::CLICK() { return pick("touchTap", "click"); }
std::string_view MobiEvent::MOUSE_DOWN() { return pick("touchBegin", "mouseDown"); }
std::string_view MobiEvent::MOUSE_UP() { return pick("touchEnd", "mouseUp"); }
std::string_view MobiEvent::MOUSE_MOVE() { return pick("touchMove", "mouseMove"); }

} // namespace tkit::event
