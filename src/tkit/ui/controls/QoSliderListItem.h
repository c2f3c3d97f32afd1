#pragma once
// The base of the slider list's items: a list item that knows the 1-based position of its datum in the
// list and the page it was built for, and keeps both when a datum is set.

#include "runtime/core/Value.h"
#include "tkit/ui/controls/QoListItem.h"

namespace tkit::ui::controls {

class QoSliderListItem : public QoListItem {
public:
    explicit QoSliderListItem(
        Ref<DisplayObject> skin = nullptr, bool autoViewSize = true, double w = kDefaultSize, double h = kDefaultSize);

    // 1-based position of the datum in the list; 0 while pooled.
    int itemCount = 0;
    // The page the item belongs to; -1 while pooled.
    int page = -1;

    // Forgets the position and page, then the base reset. The item pool calls it on the way in.
    void reset() override;
    // Stores the datum, runs onData and sends "dataupdate", with no reset first: the list sets the
    // position and page just before.
    void setData(const runtime::core::Value& datum) override;
    // Shows the datum again and keeps the position and page.
    void update() override;

    BOOST_DESCRIBE_CLASS(QoSliderListItem, (QoListItem), (itemCount, page), (), ())
};

} // namespace tkit::ui::controls
