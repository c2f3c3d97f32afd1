/*
 * Keeps a stack of panels in step with the children of one container and moves a single mask to
 * lie beneath the newest panel. popPanel stacks a panel and starts its preparation; the completion
 * event brings it into the container, and its show-out or its removal takes it off the stack
 * again. Those paths end in placeMask, which works out the mask's index afresh from the stack and
 * the container. startup has to run first, with a stage present, because popPanel refuses to work
 * without a container and a mask.
 */
#include "common/center/PopCenter.h"

#include "common/SysSetting.h"
#include "common/driver/StageDriver.h"
#include "common/event/PanelEvent.h"
#include "runtime/core/Log.h"
#include "runtime/core/Registry.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "tkit/utils/Caller.h"
#include "tkit/utils/Oncer.h"

#include <algorithm>
#include <stdexcept>

namespace common::center {

using common::driver::StageDriver;
using common::event::PanelEvent;
using runtime::core::make;
using runtime::core::trace;
using runtime::display::Bitmap;
using runtime::display::BitmapData;
using runtime::display::Sprite;

namespace {
constexpr const char* kFrame = "==================== PopCenter ====================";
} // namespace

void PopCenter::startup(const Ref<runtime::display::DisplayObjectContainer>& container)
{
    // The previous container must stop reporting removals here, or its events would be judged
    // against the new one.
    if (_container) {
        _container->removeEventListener(runtime::core::Event::REMOVED, {this, &PopCenter::onContainerRemoved});
    }
    _container = container;
    if (_container) {
        _container->addEventListener(runtime::core::Event::REMOVED, {this, &PopCenter::onContainerRemoved});
    }
    // The container is already kept at this point, but on a first start no mask exists yet, so
    // popPanel still throws.
    if (!StageDriver::stage) {
        trace(kNoStage);
        return;
    }
    // On a repeated startup the old mask may still be on display; it is taken out before its
    // replacement is made.
    if (_mask && _mask->parent() != nullptr) {
        _mask->parent()->removeChild(*_mask);
    }
    _mask = createMask();
    StageDriver::getInstance()->regist({this, &PopCenter::resizeMask});
}

Ref<Sprite> PopCenter::createMask() const
{
    auto bitmap = make<Bitmap>(make<BitmapData>(kMaskSide, kMaskSide, false, kMaskColor));
    bitmap->setSmoothing(false);
    bitmap->setAlpha(SysSetting::popMaskAlpha);
    auto made = make<Sprite>();
    made->addChild(bitmap);
    // Sized after the bitmap is inside, because the size stretches that content: a stage 1000 wide
    // scales the 50-pixel square 20 times.
    made->setWidth(StageDriver::stageWidth());
    made->setHeight(StageDriver::stageHeight());
    made->setPosition(0, 0);
    return made;
}

void PopCenter::resizeMask()
{
    if (_mask) {
        _mask->setWidth(StageDriver::stageWidth());
        _mask->setHeight(StageDriver::stageHeight());
        _mask->setPosition(0, 0);
    }
}

void PopCenter::popPanel(const Ref<BasePanel>& panel)
{
    // Both checks come before any change, so a refused call leaves the stack and the container
    // untouched.
    if (!_container || !_mask) {
        throw std::logic_error(kNotStarted);
    }
    if (!panel) {
        throw std::invalid_argument(kNoPanel);
    }
    // The mask goes in before the panel is ready, so it already covers the container while the
    // first panel prepares. If it is in use under an older panel, it stays there until the new one
    // completes.
    if (_mask->parent() != _container.get()) {
        _container->addChild(_mask);
    }
    // A panel popped again keeps one entry, now the newest.
    std::erase(_panels, panel);
    _panels.push_back(panel);
    // Listens before prepare is called, so that a panel which completes at once is not missed.
    panel->addEventListener(PanelEvent::PANEL_PREPARE_COMPLETE, {this, &PopCenter::onPanelComplete});
    panel->prepare();
}

void PopCenter::onPanelComplete(runtime::core::Event& event)
{
    auto* panel = dynamic_cast<BasePanel*>(event.currentTarget());
    if (panel == nullptr) {
        return;
    }
    // Holds the panel for the whole handler, even if a listener or showIn makes others let go of
    // it.
    const Ref<BasePanel> kept = panel->self<BasePanel>();
    // One completion is handled per pop; popPanel listens again when the panel is popped anew.
    panel->removeEventListener(PanelEvent::PANEL_PREPARE_COMPLETE, {this, &PopCenter::onPanelComplete});
    panel->addEventListener(PanelEvent::SHOW_OUT, {this, &PopCenter::onPanelShowOut});
    _container->addChild(kept);
    // A panel whose preparation finished late still lies under the newest one.
    const auto& newest = _panels.empty() ? nullptr : _panels.back();
    // Say A and then B are popped, and B is ready first. When A completes it lands above B, so B
    // is added again; the order becomes mask, A, B, and placeMask turns it into A, mask, B.
    if (newest && newest != kept && newest->parent() == _container.get()) {
        _container->addChild(newest);
    }
    placeMask();
    panel->showIn();
}

void PopCenter::onPanelShowOut(runtime::core::Event& event)
{
    auto* panel = dynamic_cast<BasePanel*>(event.currentTarget());
    if (panel == nullptr) {
        return;
    }
    panel->removeEventListener(PanelEvent::SHOW_OUT, {this, &PopCenter::onPanelShowOut});
    unstack(*panel);
}

void PopCenter::onContainerRemoved(runtime::core::Event& event)
{
    // Removals inside a panel pass by here too; only the panel itself counts.
    const auto* panel = dynamic_cast<const BasePanel*>(event.target());
    // The target is where the removal happened, unlike currentTarget, which is the container
    // listened on. The parent test leaves out panels nested deeper.
    if (panel == nullptr || panel->parent() != _container.get()) {
        return;
    }
    // A panel already unstacked by its show-out or by closeAll is no longer found, so its later
    // removal changes nothing.
    if (std::any_of(
            _panels.begin(), _panels.end(), [panel](const Ref<BasePanel>& entry) { return entry.get() == panel; })) {
        unstack(*panel);
    }
}

void PopCenter::unstack(const BasePanel& panel)
{
    // The newest panel is usually the one that closes, so the end is tried first; otherwise the
    // list is searched, and a panel that is not there leaves it unchanged.
    if (!_panels.empty() && _panels.back().get() == &panel) {
        _panels.pop_back();
    } else {
        std::erase_if(_panels, [&panel](const Ref<BasePanel>& entry) { return entry.get() == &panel; });
    }
    placeMask();
}

void PopCenter::placeMask()
{
    if (!_mask || !_container) {
        return;
    }
    const bool inside = _mask->parent() == _container.get();
    if (_panels.empty()) {
        if (inside) {
            _container->removeChild(*_mask);
        }
        return;
    }
    const auto& newest = _panels.back();
    if (newest->parent() != _container.get()) {
        // Still preparing: the mask waits on top until the panel is added over it.
        _container->addChild(_mask);
        return;
    }
    // Inserting at the panel's own index pushes the panel up by one, which leaves the mask
    // directly beneath it.
    if (!inside) {
        _container->addChildAt(_mask, _container->getChildIndex(*newest));
        return;
    }
    const int maskAt = _container->getChildIndex(*_mask);
    const int panelAt = _container->getChildIndex(*newest);
    // Taking the mask out shifts what lay above it down by one. With the mask at 0 and the panel
    // at 3, the target is 2 and the panel ends at 3 again; with the mask at 5 and the panel at 3,
    // the target is 3 and the panel moves to 4.
    _container->setChildIndex(*_mask, maskAt < panelAt ? panelAt - 1 : panelAt);
}

void PopCenter::closeAll(bool immediately)
{
    // The stack is emptied before any panel is closed, so events raised by dispose find no entry
    // and cannot alter the list being walked. The local list keeps the panels alive during the
    // loop.
    const auto closing = std::move(_panels);
    _panels.clear();
    for (const auto& panel : closing) {
        if (immediately) {
            panel->dispose();
        } else {
            tkit::utils::Oncer::lastRun({panel.get(), &BasePanel::showOut});
        }
    }
    // The mask leaves right away, even when the panels are still to be shown out.
    if (_mask && _container && _mask->parent() == _container.get()) {
        _container->removeChild(*_mask);
    }
}

void PopCenter::traceInfo(int delay)
{
    if (delay <= 0) {
        writeInfo();
    } else {
        tkit::utils::Caller::delayCall({this, &PopCenter::writeInfo}, delay);
    }
}

std::string PopCenter::describe(const runtime::display::DisplayObject& child) const
{
    std::string text = "[object " + runtime::core::Registry::nameOf(child) + "]";
    if (!child.name().empty()) {
        text += " " + child.name();
    }
    return text;
}

void PopCenter::writeInfo()
{
    const bool maskInside = _mask && _container && _mask->parent() == _container.get();
    trace(kFrame);
    trace("Panel Array List");
    for (std::size_t i = 0; i < _panels.size(); ++i) {
        const auto& panel = _panels[i];
        // A stacked panel that is still preparing has no place in the container yet and is listed
        // as "not contain".
        const bool inside = _container && panel->parent() == _container.get();
        trace(std::to_string(i) + ":" + describe(*panel) +
            " position:" + (inside ? std::to_string(_container->getChildIndex(*panel)) : std::string("not contain")));
    }
    if (maskInside) {
        trace("mask position:" + std::to_string(_container->getChildIndex(*_mask)));
    }
    trace("Panel Container List");
    if (_container) {
        const auto& children = _container->children();
        for (std::size_t i = 0; i < children.size(); ++i) {
            // The first number is the child index, so these rows can be compared with the
            // positions printed above.
            trace(std::to_string(i) + (children[i] == _mask ? std::string(":mask") : ":" + describe(*children[i])));
        }
    }
    trace(kFrame);
}

} // namespace common::center
