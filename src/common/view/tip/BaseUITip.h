#pragma once
// A tip made of a component over a nine-slice background that the tip sizes to the component.

#include "common/view/tip/BaseTip.h"
#include "tkit/ui/UIComponent.h"
#include "tkit/ui/controls/Qo9Grid.h"

namespace common::view::tip {

using runtime::core::Ref;

class BaseUITip : public BaseTip {
public:
    explicit BaseUITip(Ref<tkit::ui::UIComponent> content = nullptr);

    // Built by the tip centre; lies under the content.
    Ref<tkit::ui::controls::Qo9Grid> bg;

    // Hands the data to the content, then fits the background's centre to the content.
    void importData(const runtime::core::Value& data) override;
    void resetData() override;
    // The content's displayed size: the background's borders are not counted.
    double tipWidth() const override;
    double tipHeight() const override;

    const Ref<tkit::ui::UIComponent>& content() const { return content_; }

protected:
    void constructed() override;

private:
    Ref<tkit::ui::UIComponent> content_;

public:
    BOOST_DESCRIBE_CLASS(BaseUITip, (BaseTip), (bg), (), ())
};

} // namespace common::view::tip
