#pragma once
// A panel that keeps the box around its content centred on the stage, on every stage resize.

#include "common/view/panel/BasePanel.h"

namespace common::view::panel {

class BasePopPanel : public BasePanel {
public:
    // Clears the stage's keyboard focus while on the stage and leaves the resize registry.
    void dispose() override;

protected:
    // Registers the centring step with the stage keeper, which runs it at once; fails with the stage
    // keeper's not-installed error before it was started.
    void constructed() override;
    virtual void stageResizeAndKeepInCenter();
};

} // namespace common::view::panel
