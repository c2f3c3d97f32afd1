/*
 * Announces each step of a panel's life as an event and switches pointer input with it; showOutEnd
 * finishes by disposing the panel.
 */
#include "common/view/panel/BasePanel.h"

#include "common/event/PanelEvent.h"

namespace common::view::panel {

using common::event::PanelEvent;

BasePanel::BasePanel() { setInput(false); }

void BasePanel::showIn() { send(PanelEvent::SHOW_IN); }

void BasePanel::showOut()
{
    send(PanelEvent::SHOW_OUT);
    // Comes after the event, so a handler cannot leave input on.
    setInput(false);
}

void BasePanel::prepare() { send(PanelEvent::PANEL_PREPARE_COMPLETE); }

void BasePanel::showInEnd()
{
    // Input is already on when handlers of the event run.
    setInput(true);
    send(PanelEvent::SHOW_IN_END);
}

void BasePanel::showOutEnd()
{
    // A handler of "showoutend" may drop the last reference the caller had.
    const Ref<Object> keep = self();
    send(PanelEvent::SHOW_OUT_END);
    dispose();
}

void BasePanel::setInput(bool on)
{
    setMouseEnabled(on);
    setMouseChildren(on);
}

void BasePanel::send(std::string_view type) { dispatchEvent(PanelEvent(type)); }

} // namespace common::view::panel
