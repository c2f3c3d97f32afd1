#pragma once
// The floating messages a test sees rise, in the order they rise, read off the stage while the message
// queue releases them.

#include "common/view/alert/ScreenMessage.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/host/headless/HeadlessHost.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace mirel_test {

// Messages are released one per 350 ms and rise for 1.6 s; a scan every 100 ms over 3 s sees each.
constexpr int kMessageSteps = 30;
constexpr std::int64_t kMessageStepMs = 100;

// Adds the text of every message shown under the parent that is not in the list yet.
inline void collectMessages(const runtime::display::DisplayObjectContainer& parent, std::vector<std::string>& shown)
{
    for (const auto& child : parent.children()) {
        if (auto message = std::dynamic_pointer_cast<common::view::alert::ScreenMessage>(child)) {
            const std::string text = message->text_content->text();
            if (std::find(shown.begin(), shown.end(), text) == shown.end()) {
                shown.push_back(text);
            }
        } else if (auto inner = std::dynamic_pointer_cast<runtime::display::DisplayObjectContainer>(child)) {
            collectMessages(*inner, shown);
        }
    }
}

// Runs the host for the messages' time and gives every message that rose meanwhile.
inline std::vector<std::string> risenMessages(
    runtime::host::headless::HeadlessHost& host, const runtime::display::DisplayObjectContainer& stage)
{
    std::vector<std::string> shown;
    for (int step = 0; step < kMessageSteps; ++step) {
        collectMessages(stage, shown);
        host.advance(kMessageStepMs);
    }
    return shown;
}

} // namespace mirel_test
