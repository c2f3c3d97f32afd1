/*
 * Shows one datum and passes selection requests to whoever listens, without deciding them: the
 * send methods just dispatch events, and setSelected records the answer.
 */
#include "tkit/ui/controls/QoListItem.h"

#include "tkit/TkitSetting.h"
#include "tkit/event/UIEvent.h"

namespace tkit::ui::controls {

using event::UIEvent;
using runtime::core::Value;

QoListItem::QoListItem(Ref<DisplayObject> skin, bool autoViewSize, double w, double h)
    : UIComponent(std::move(skin), autoViewSize, w, h)
{
}

void QoListItem::constructed()
{
    UIComponent::constructed();
    // List items are never scaled by the global UI scale.
    if (scaleX() == TkitSetting::UIScale) {
        setScaleX(1);
        setScaleY(1);
    }
}

void QoListItem::setData(const Value& datum)
{
    // Reset comes first so that it cannot undo the new datum, and the event last so that a
    // listener finds the datum already stored and shown.
    reset();
    _data = datum;
    onData(datum);
    dispatchEvent(UIEvent(UIEvent::DATA_UPDATE));
}

void QoListItem::setSelected(bool value)
{
    if (btn_select) {
        btn_select->setSelected(value);
    }
    selected_ = value;
}

void QoListItem::sendSelect(runtime::core::Event*) { dispatchEvent(UIEvent(UIEvent::SELECT)); }

void QoListItem::sendReleaseSelect() { dispatchEvent(UIEvent(UIEvent::SELECT_RELEASE)); }

void QoListItem::update()
{
    // Copied, because setData takes a reference and runs reset before it stores the datum.
    Value kept = _data;
    reset();
    setData(kept);
}

} // namespace tkit::ui::controls
