#pragma once
// An option group over a skin's numbered buttons (btn_1, btn_2 …): exactly one button is selected at a
// time, and each button carries a value.

#include "runtime/core/Value.h"
#include "tkit/ui/UIComponent.h"
#include "tkit/ui/controls/QoButton.h"

#include <vector>

namespace tkit::ui::controls {

class QoSwitch : public UIComponent {
public:
    explicit QoSwitch(
        Ref<DisplayObject> skin = nullptr, bool autoViewSize = true, double w = kDefaultSize, double h = kDefaultSize);

    // Number (from 1) of the button selected last; 0 before any selection.
    int flag = 0;
    // The value of each button, keyed by its number from 1.
    runtime::core::Value values = runtime::core::Value::object();
    std::vector<Ref<QoButton>> buttons;

    void onSkinComplete() override;
    virtual void clickHandler(runtime::core::Event& event);
    // Selects button n (from 1) and sends "qochange".
    virtual void selectFlag(int n);
    virtual void setValue(int n, const runtime::core::Value& value);
    // The values of buttons 1, 2 … in order.
    template <class... Vs>
    void setValues(const Vs&... vs)
    {
        setValueArr(runtime::core::Array{runtime::core::Value(vs)...});
    }
    virtual void setValueArr(const runtime::core::Array& list);
    virtual void setEnabled(int n, bool enabled = false);
    virtual void releaseAll();
    // The value of button flag; none while flag is 0.
    virtual runtime::core::Value value() const;
    // Selects the first button whose value loosely equals the given one; nothing when none does.
    virtual void selectByValue(const runtime::core::Value& value);

    const Ref<QoButton>& selectedButton() const { return selected_; }

    BOOST_DESCRIBE_CLASS(QoSwitch, (UIComponent), (flag), (), ())

private:
    QoButton& buttonAt(int n) const;

    Ref<QoButton> selected_;
};

} // namespace tkit::ui::controls
