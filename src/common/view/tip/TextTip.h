#pragma once
// The text tip: a text component on the text-tip skin over the tip background, centred or left-aligned.

#include "common/view/tip/BaseUITip.h"
#include "tkit/ui/controls/QoTextField.h"

namespace common::view::tip {

class TextTip : public BaseUITip {
public:
    // A skin missing from the library is a set-up fault: a SkinError naming the symbol.
    explicit TextTip(bool center = true);

    Ref<tkit::ui::controls::QoTextField> textField() const;

    BOOST_DESCRIBE_CLASS(TextTip, (BaseUITip), (), (), ())
};

} // namespace common::view::tip
