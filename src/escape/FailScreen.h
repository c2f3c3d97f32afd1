#pragma once
// The small clips nested in a fail screen that hold its retry, restart and menu buttons: they make the
// buttons live, ask once for an advert and hold. The members differ only in their rows.

#include "ScriptedClip.h"

#include <string_view>
#include <vector>

namespace escape {

class FailScreen : public ScriptedClip {
public:
    // Before this frame the screen makes its entrance and the buttons do nothing.
    static constexpr int kLiveFrame = 26;
    static constexpr int kHoldFrame = 32;

    struct Row {
        std::string_view symbol;
        Steps retry;
        // Empty where retry already goes to the first choice screen: there is no restart button.
        Steps restart;
        Steps menu;
        int liveFrame = kLiveFrame;
    };
    static const std::vector<Row>& members();

    explicit FailScreen(const Row& row);
};

} // namespace escape
