#pragma once
// The life cycle every panel goes through: prepared, shown in, shown out and disposed, each step
// announced with its panel event; input stays off until the panel is fully shown.

#include "tkit/display/QoSprite.h"

#include <string_view>

namespace common::view::panel {

using runtime::core::Object;
using runtime::core::Ref;

class BasePanel : public tkit::display::QoSprite {
public:
    // The panel and its children take no pointer input until showInEnd.
    BasePanel();

    virtual void showIn();
    virtual void showOut();
    // Ready at once: sends "panelcomplete" inside the call.
    virtual void prepare();

protected:
    // Input on, then "showinend".
    virtual void showInEnd();
    // "showoutend", then dispose.
    virtual void showOutEnd();

    void setInput(bool on);
    void send(std::string_view type);
};

} // namespace common::view::panel
