/*
 * Shows a custom pointer image while the pointer is over a registered object. regist stores the
 * image and attaches two listeners; overHandler then puts the one shared cursor sprite on the
 * layer given to startup, and outHandler takes it off again. Registrations are keyed by object
 * address but hold the object weakly, so lookups go through find, which rejects an address whose
 * object has gone. The layer must be set before the pointer first enters a registered object.
 */
#include "common/driver/CursorDriver.h"

#include "common/pool/SPP.h"
#include "runtime/display/Mouse.h"
#include "runtime/display/MouseEvent.h"

#include <stdexcept>
#include <string>

namespace common::driver {

using runtime::core::Event;
using runtime::display::Mouse;
using runtime::display::MouseEvent;

void CursorDriver::startup(const Ref<runtime::display::Sprite>& layer) { container = layer; }

void CursorDriver::regist(const Ref<DisplayObject>& disobj, const Ref<DisplayObject>& cursor, bool hideMouse)
{
    if (!disobj) {
        return;
    }
    // Registering is also the moment when entries of destroyed objects are cleared, which keeps
    // the map from collecting them.
    prune();
    registrations[disobj.get()] = Registration{disobj, cursor, hideMouse};
    watch(*disobj, true);
}

void CursorDriver::remove(const Ref<DisplayObject>& disobj)
{
    if (!disobj) {
        return;
    }
    // Not bubbling: only this object's registration is meant.
    MouseEvent out(std::string(MouseEvent::MOUSE_OUT), false);
    // Sent while the listener and the registration still exist, because outHandler needs both to
    // bring back the system pointer and take the image off. Other listeners for MOUSE_OUT on the
    // object receive it too.
    disobj->dispatchEvent(out);
    watch(*disobj, false);
    registrations.erase(disobj.get());
}

Ref<view::QoMouseCursor> CursorDriver::cursor() const { return pool::SPP::get<view::QoMouseCursor>(); }

std::size_t CursorDriver::registrationCount() const
{
    std::size_t count = 0;
    for (const auto& [object, registration] : registrations) {
        // Expired entries can remain until the next prune or find, so the map's size alone could
        // be too high.
        count += registration.key.expired() ? 0 : 1;
    }
    return count;
}

void CursorDriver::overHandler(Event& event)
{
    // Registering works without a layer; the error appears only when the pointer enters the
    // object.
    if (!container) {
        throw std::logic_error(kNotInstalled);
    }
    // The current target is the object the listener sits on, which is the registered one even when
    // the event began at a child.
    const auto* registration = find(dynamic_cast<const DisplayObject*>(event.currentTarget()));
    if (registration == nullptr) {
        return;
    }
    if (registration->hideMouse) {
        Mouse::hide();
    } else {
        // Shown explicitly, in case the pointer was still hidden for another object.
        Mouse::show();
    }
    const auto shared = cursor();
    shared->importDisplayObject(registration->cursor);
    container->addChild(shared);
}

void CursorDriver::outHandler(Event& event)
{
    auto* object = dynamic_cast<DisplayObject*>(event.currentTarget());
    const auto* registration = find(object);
    if (registration == nullptr) {
        if (object != nullptr) {
            watch(*object, false);
        }
        return;
    }
    // Only a registration that hid the system pointer brings it back.
    if (registration->hideMouse) {
        Mouse::show();
    }
    // Without a layer no cursor was ever shown: none is built just to be taken off.
    if (container) {
        const auto shared = cursor();
        // The shared sprite may not be on this layer, so its parent is checked before removal.
        if (shared->parent() == container.get()) {
            container->removeChild(*shared);
        }
    }
}

void CursorDriver::watch(DisplayObject& disobj, bool on)
{
    if (on) {
        disobj.addEventListener(MouseEvent::MOUSE_OVER, {this, &CursorDriver::overHandler});
        disobj.addEventListener(MouseEvent::MOUSE_OUT, {this, &CursorDriver::outHandler});
    } else {
        // Removal names the same object and method pairs as the adding branch; the two branches
        // must change together.
        disobj.removeEventListener(MouseEvent::MOUSE_OVER, {this, &CursorDriver::overHandler});
        disobj.removeEventListener(MouseEvent::MOUSE_OUT, {this, &CursorDriver::outHandler});
    }
}

const CursorDriver::Registration* CursorDriver::find(const DisplayObject* disobj)
{
    if (disobj == nullptr) {
        return nullptr;
    }
    const auto found = registrations.find(disobj);
    if (found == registrations.end()) {
        return nullptr;
    }
    // An address may come back for a new object once the registered one is gone.
    const auto alive = found->second.key.lock();
    // One test covers two cases: a destroyed object locks to null, and a new object at a reused
    // address differs from the one registered. The pointer returned below is valid until its entry
    // is erased, so callers use it at once and do not store it.
    if (alive.get() != disobj) {
        registrations.erase(found);
        return nullptr;
    }
    return &found->second;
}

void CursorDriver::prune()
{
    std::erase_if(registrations, [](const auto& entry) { return entry.second.key.expired(); });
}

} // namespace common::driver
