#pragma once
// The page control beside a data list: previous and next buttons and a text of the current page over the
// page count.

#include "runtime/text/TextField.h"
#include "tkit/ui/UIComponent.h"
#include "tkit/ui/controls/QoButton.h"
#include "tkit/ui/controls/QoDataList.h"

namespace tkit::ui::controls {

class QoListStepper : public UIComponent {
public:
    explicit QoListStepper(Ref<DisplayObject> skin = nullptr);

    // The previous-page button under its other name; it then serves as btn_prev.
    Ref<QoButton> btn_pre;
    Ref<QoButton> btn_prev;
    Ref<QoButton> btn_next;
    Ref<runtime::text::TextField> text_page;

    void onSkinComplete() override;
    // Shows the page text and enables the buttons that can turn a page.
    virtual void update();
    virtual const Ref<QoDataList>& list() const { return list_; }
    // Follows the list's data and page changes instead of the one followed before.
    virtual void setList(const Ref<QoDataList>& list);

    BOOST_DESCRIBE_CLASS(QoListStepper, (UIComponent), (btn_pre, btn_prev, btn_next, text_page), (), ())

private:
    void clickHandler(runtime::core::Event& event);
    void listHandler(runtime::core::Event& event);

    Ref<QoDataList> list_;
};

} // namespace tkit::ui::controls
