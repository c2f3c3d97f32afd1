/*
 * Turns a skin's numbered buttons into a choice of one, with a value stored under each number.
 * Binding the skin wraps the buttons; afterwards a click or selectByValue ends in selectFlag,
 * which moves the selection and sends CHANGE. A click then sends SELECT as well, which a selection
 * made in code does not.
 */
#include "tkit/ui/controls/QoSwitch.h"

#include "runtime/core/Convert.h"
#include "tkit/event/UIEvent.h"

#include <stdexcept>
#include <string>

namespace tkit::ui::controls {

using event::UIEvent;
using runtime::core::Event;
using runtime::core::Value;

namespace {

constexpr std::string_view kButtonPrefix = "btn_";

std::string key(int n) { return std::to_string(n); }

} // namespace

QoSwitch::QoSwitch(Ref<DisplayObject> skin, bool autoViewSize, double w, double h)
    : UIComponent(std::move(skin), autoViewSize, w, h)
{
}

void QoSwitch::onSkinComplete()
{
    auto container = skinAsContainer();
    if (!container) {
        return;
    }
    // The numbers must run without a gap: with btn_1, btn_2 and btn_4 the loop stops at 3 and
    // btn_4 is not wired.
    for (int n = 1;; ++n) {
        auto child = container->getChildByName(std::string(kButtonPrefix) + key(n));
        if (!child) {
            break;
        }
        auto button = runtime::core::make<QoButton>(child);
        button->onClick({this, &QoSwitch::clickHandler});
        buttons.push_back(button);
        setValue(n, Value(n));
    }
}

QoButton& QoSwitch::buttonAt(int n) const
{
    if (n < 1 || static_cast<std::size_t>(n) > buttons.size()) {
        throw std::out_of_range("option group: no button " + key(n));
    }
    return *buttons[static_cast<std::size_t>(n - 1)];
}

void QoSwitch::clickHandler(Event& event)
{
    auto* target = event.currentTarget();
    if (selected_ && target == selected_.get()) {
        return;
    }
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (buttons[i].get() == target) {
            // A CHANGE listener may drop the last outside reference to this group; keep holds it
            // until SELECT is sent.
            auto keep = self<QoSwitch>();
            selectFlag(static_cast<int>(i) + 1);
            dispatchEvent(UIEvent(UIEvent::SELECT));
            return;
        }
    }
}

void QoSwitch::selectFlag(int n)
{
    // A number out of range throws here, before flag or the old selection has changed.
    QoButton& next = buttonAt(n);
    flag = n;
    // The old button is released before the new one is set, so choosing the same number again
    // leaves it selected and disabled.
    if (selected_) {
        selected_->setSelected(false);
        selected_->setEnabled(true);
    }
    next.setSelected(true);
    next.setEnabled(false);
    selected_ = next.self<QoButton>();
    dispatchEvent(UIEvent(UIEvent::CHANGE));
}

void QoSwitch::setValue(int n, const Value& value) { values.asObject().set(key(n), value); }

void QoSwitch::setValueArr(const runtime::core::Array& list)
{
    for (std::size_t i = 0; i < list.size(); ++i) {
        setValue(static_cast<int>(i) + 1, list[i]);
    }
}

void QoSwitch::setEnabled(int n, bool enabled) { buttonAt(n).setEnabled(enabled); }

void QoSwitch::releaseAll()
{
    for (const auto& button : buttons) {
        button->setEnabled(true);
        button->setSelected(false);
    }
    // flag is left alone, so value() still gives the last choice, while a click on that same
    // button counts as a new one.
    selected_ = nullptr;
}

Value QoSwitch::value() const { return flag == 0 ? Value() : values[key(flag)]; }

void QoSwitch::selectByValue(const Value& value)
{
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (runtime::core::convert::looseEquals(values[key(static_cast<int>(i) + 1)], value)) {
            selectFlag(static_cast<int>(i) + 1);
            return;
        }
    }
}

} // namespace tkit::ui::controls
