/*
 * Subscribes to named events at the shared EventBroadcaster and appends the type of each one heard
 * to a public list, which tests compare with what they expect.
 */
#pragma once
// Hears wrapper events and keeps their types in order.

#include "event/EventBroadcaster.h"
#include "runtime/core/Event.h"
#include "runtime/core/Object.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace mobile_test {

class Ear : public runtime::core::Object {
public:
    void heard(runtime::core::Event& event) { events.push_back(event.type()); }
    // Events sent before this call are missed, so it has to come before the action under test.
    void listen(std::initializer_list<std::string_view> types)
    {
        for (auto type : types) {
            event::EventBroadcaster::getIns().addEventListener(type, {this, &Ear::heard});
        }
    }
    std::vector<std::string> events;
};

} // namespace mobile_test
