#pragma once
// How the device portal answers: an event sent here reaches its target at the next drain of the main
// queue, between frames, and never inside the call that sent it. Answers arrive in the order they were sent.

#include "runtime/core/Event.h"
#include "runtime/core/EventDispatcher.h"

#include <memory>

namespace portal::device {

class Outbox {
public:
    // The target stays alive until the event is delivered.
    static void send(
        const runtime::core::Ref<runtime::core::EventDispatcher>& target, std::unique_ptr<runtime::core::Event> event);
};

} // namespace portal::device
