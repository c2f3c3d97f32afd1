#include "common/utils/TouchLighter.h"

#include "common/utils/mobi/MobiTools.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/TouchEvent.h"
#include "tkit/utils/Colorator.h"
#include "tkit/utils/Mapper.h"

#include <string_view>

namespace common::utils {

using runtime::core::Event;
using runtime::display::DisplayObject;
using runtime::display::MouseEvent;
using runtime::display::TouchEvent;
using tkit::utils::Colorator;

namespace {
// False only for an object whose public field `enabled` reads false.
bool lightable(const DisplayObject& object)
{
    const auto* field = tkit::utils::Mapper::field(object, "enabled");
    return field == nullptr || field->get(object).toBoolean();
}

DisplayObject* displayOf(const Event& event) { return dynamic_cast<DisplayObject*>(event.currentTarget()); }
} // namespace

TouchLighter::TouchLighter(double hoverLight, double pressLight)
    : hoverTrans(Colorator::createColorTrans(kLightColor, hoverLight))
    , pressTrans(Colorator::createColorTrans(kLightColor, pressLight))
{
}

void TouchLighter::setDisplay(DisplayObject& dis) { listen(dis, true); }

void TouchLighter::removeDisplay(DisplayObject& dis)
{
    listen(dis, false);
    dis.setColorTransform(Colorator::emptyColorTrans());
}

void TouchLighter::listen(DisplayObject& dis, bool on)
{
    const bool touch = mobi::MobiTools::isMobi();
    struct Pair {
        std::string_view type;
        void (TouchLighter::*handler)(Event&);
    };
    const Pair pairs[] = {
        {touch ? TouchEvent::TOUCH_OVER : MouseEvent::MOUSE_OVER, &TouchLighter::hoverHandler},
        {touch ? TouchEvent::TOUCH_END : MouseEvent::MOUSE_UP, &TouchLighter::hoverHandler},
        {touch ? TouchEvent::TOUCH_BEGIN : MouseEvent::MOUSE_DOWN, &TouchLighter::pressHandler},
        {touch ? TouchEvent::TOUCH_OUT : MouseEvent::MOUSE_OUT, &TouchLighter::plainHandler},
    };
    for (const auto& [type, handler] : pairs) {
        if (on) {
            dis.addEventListener(type, {this, handler}, false, 0, true);
        } else {
            dis.removeEventListener(type, {this, handler});
        }
    }
}

void TouchLighter::hoverHandler(Event& event)
{
    if (auto* dis = displayOf(event); dis != nullptr && lightable(*dis)) {
        dis->setColorTransform(hoverTrans);
    }
}

void TouchLighter::pressHandler(Event& event)
{
    if (auto* dis = displayOf(event); dis != nullptr && lightable(*dis)) {
        dis->setColorTransform(pressTrans);
    }
}

void TouchLighter::plainHandler(Event& event)
{
    if (auto* dis = displayOf(event); dis != nullptr) {
        dis->setColorTransform(Colorator::emptyColorTrans());
    }
}

} // namespace common::utils
