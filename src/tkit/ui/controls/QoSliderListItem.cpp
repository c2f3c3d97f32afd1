#include "tkit/ui/controls/QoSliderListItem.h"

#include "tkit/event/UIEvent.h"

namespace tkit::ui::controls {

using event::UIEvent;
using runtime::core::Value;

QoSliderListItem::QoSliderListItem(Ref<DisplayObject> skin, bool autoViewSize, double w, double h)
    : QoListItem(std::move(skin), autoViewSize, w, h)
{
}

void QoSliderListItem::reset()
{
    itemCount = 0;
    page = -1;
    QoListItem::reset();
}

void QoSliderListItem::setData(const Value& datum)
{
    _data = datum;
    onData(datum);
    dispatchEvent(UIEvent(UIEvent::DATA_UPDATE));
}

void QoSliderListItem::update()
{
    // The base update resets the item on the way; a built item must keep its place, or its page could
    // no longer take it back to the pool.
    const int keptCount = itemCount;
    const int keptPage = page;
    QoListItem::update();
    itemCount = keptCount;
    page = keptPage;
}

} // namespace tkit::ui::controls
