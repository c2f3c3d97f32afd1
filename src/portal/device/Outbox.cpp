/*
 * Posts the event to the main queue in a closure that shares ownership of it and holds the target
 * until delivery.
 */
#include "portal/device/Outbox.h"

#include "runtime/core/MainQueue.h"

namespace portal::device {

void Outbox::send(
    const runtime::core::Ref<runtime::core::EventDispatcher>& target, std::unique_ptr<runtime::core::Event> event)
{
    std::shared_ptr<runtime::core::Event> held(std::move(event));
    runtime::core::MainQueue::instance().post([target, held] { target->dispatchEvent(*held); });
}

} // namespace portal::device
