#pragma once
// One slot of a data list: it shows one datum and asks its list to select it or to withdraw the selection.

#include "runtime/core/Value.h"
#include "tkit/ui/UIComponent.h"
#include "tkit/ui/controls/QoButton.h"

namespace tkit::ui::controls {

class QoListItem : public UIComponent {
public:
    explicit QoListItem(
        Ref<DisplayObject> skin = nullptr, bool autoViewSize = true, double w = kDefaultSize, double h = kDefaultSize);

    // Optional select button; mirrors the item's selected flag.
    Ref<QoButton> btn_select;

    // Shows one datum; derived items override it.
    virtual void onData(const runtime::core::Value& datum) { (void)datum; }
    // Runs reset, stores the datum, runs onData and sends "dataupdate".
    void setData(const runtime::core::Value& datum) override;
    virtual bool selected() const { return selected_; }
    virtual void setSelected(bool value);
    // Asks the owning list for selection.
    virtual void sendSelect(runtime::core::Event* event = nullptr);
    // Shows the current datum again.
    virtual void update();
    // Asks the owning list to withdraw the selection.
    virtual void sendReleaseSelect();

    BOOST_DESCRIBE_CLASS(QoListItem, (UIComponent), (btn_select), (), ())

protected:
    void constructed() override;

private:
    bool selected_ = false;
};

} // namespace tkit::ui::controls
