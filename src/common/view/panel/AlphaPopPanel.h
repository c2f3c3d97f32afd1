#pragma once
// A pop-up panel that fades in when shown and fades out when it leaves, over SysSetting's fade time.

#include "common/view/panel/BasePopPanel.h"

namespace common::view::panel {

class AlphaPopPanel : public BasePopPanel {
public:
    // From transparent to opaque, then showInEnd; at once when the fade time is 0.
    void showIn() override;
    // To transparent, then showOutEnd; cuts short any tween of the panel still running.
    void showOut() override;
};

} // namespace common::view::panel
