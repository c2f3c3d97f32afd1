#pragma once
// The life-cycle events of a pop-up panel: plain events that carry nothing beyond their type.

#include "runtime/core/Event.h"

#include <memory>
#include <string>
#include <string_view>

namespace common::event {

class PanelEvent : public runtime::core::Event {
public:
    // The panel is ready to be shown; the pop-up stack then adds and shows it.
    static constexpr std::string_view PANEL_PREPARE_COMPLETE = "panelcomplete";
    static constexpr std::string_view SHOW_IN = "showin";
    // The show-in has finished and input is on.
    static constexpr std::string_view SHOW_IN_END = "showinend";
    // The show-out starts; the pop-up stack then takes the panel off.
    static constexpr std::string_view SHOW_OUT = "showout";
    // The show-out has finished; the panel disposes itself right after.
    static constexpr std::string_view SHOW_OUT_END = "showoutend";
    // Declared for screens that want it; no panel sends it.
    static constexpr std::string_view PANEL_SHOW_COMPLETE = "panelshowcomplete";

    explicit PanelEvent(std::string_view type, bool bubbles = false, bool cancelable = false)
        : Event(std::string(type), bubbles, cancelable)
    {
    }

    std::unique_ptr<Event> clone() const override { return std::make_unique<PanelEvent>(*this); }
};

} // namespace common::event
