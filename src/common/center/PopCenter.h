#pragma once
// The one way a panel reaches the display: a stack of shown panels in one container, with a shared
// dimming mask kept directly under the newest of them.

#include "common/view/panel/BasePanel.h"
#include "runtime/core/Event.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Sprite.h"
#include "tkit/utils/core/Singleton.h"

#include <cstdint>
#include <string>
#include <vector>

namespace common::center {

using runtime::core::Ref;
using view::panel::BasePanel;

class PopCenter : public tkit::utils::core::Singleton {
public:
    static Ref<PopCenter> getInstance() { return getInstanceOrCreate<PopCenter>(); }
    // Shows the panel on the single instance's stack.
    static void POP(const Ref<BasePanel>& panel) { getInstance()->popPanel(panel); }

    // Keeps the container and builds the mask, which follows the stage's size from then on. Without a
    // stage it writes kNoStage and the service stays unusable.
    void startup(const Ref<runtime::display::DisplayObjectContainer>& container);
    // Puts the panel on top of the stack, prepares it and, once prepared, adds it on top of the container
    // over the mask and shows it in. A panel already on the stack has its entry moved to the top, so one
    // show-out takes it off. Fails with kNotStarted before startup and with kNoPanel for no panel.
    void popPanel(const Ref<BasePanel>& panel);
    // Empties the stack and takes the mask away; the panels are disposed at once, or shown out on the
    // next frame.
    void closeAll(bool immediately = false);
    // A new mask sized to the stage: one small black bitmap scaled up, which takes the pointer itself.
    Ref<runtime::display::Sprite> createMask() const;
    const Ref<runtime::display::Sprite>& mask() const { return _mask; }
    // A dump of the stack and the container on the debug output, after `delay` ms (at once for 0 or less).
    void traceInfo(int delay = 1000);

    // The stack, oldest first.
    const std::vector<Ref<BasePanel>>& panels() const { return _panels; }
    const Ref<runtime::display::DisplayObjectContainer>& container() const { return _container; }

    static constexpr int kMaskSide = 50;
    static constexpr std::uint32_t kMaskColor = 0xFF000000;
    static constexpr const char* kNoStage = "[PopCenter]启用PopCenter需先启动StageDriver";
    static constexpr const char* kNoPanel = "[PopCenter]没有可弹出的面板！";
    static constexpr const char* kNotStarted = "[PopCenter]PopCenter未启动，没有放置面板的容器！";

private:
    void onPanelComplete(runtime::core::Event& event);
    void onPanelShowOut(runtime::core::Event& event);
    // A stacked panel that leaves the container without its show-out (disposed while shown, or taken out
    // by hand) leaves the stack too.
    void onContainerRemoved(runtime::core::Event& event);
    // Takes the panel off the stack, if it is there, and places the mask again.
    void unstack(const BasePanel& panel);
    // Directly under the newest panel, whatever else the container holds; out when the stack is empty.
    void placeMask();
    void resizeMask();
    void writeInfo();
    std::string describe(const runtime::display::DisplayObject& child) const;

    Ref<runtime::display::DisplayObjectContainer> _container;
    std::vector<Ref<BasePanel>> _panels;
    Ref<runtime::display::Sprite> _mask;
};

} // namespace common::center
