/*
 * Builds the text content from the configured skin before the base class is constructed, so a
 * missing skin ends construction with an exception.
 */
#include "common/view/tip/TextTip.h"

#include "common/SysSetting.h"
#include "common/view/FF.h"
#include "runtime/clip/MovieClip.h"
#include "tkit/ui/SkinError.h"

namespace common::view::tip {

using tkit::ui::controls::QoTextField;

namespace {

Ref<QoTextField> textContent(bool center)
{
    auto skin = FF::getMC(SysSetting::baseTextTipUIName);
    if (!skin) {
        throw tkit::ui::SkinError("TextTip: no skin " + SysSetting::baseTextTipUIName);
    }
    return runtime::core::make<QoTextField>(skin, center);
}

} // namespace

TextTip::TextTip(bool center)
    : BaseUITip(textContent(center))
{
}

// The cast fits because the constructor hands the base a QoTextField and the private content_ has
// no setter.
Ref<QoTextField> TextTip::textField() const { return runtime::core::cast<QoTextField>(content()); }

} // namespace common::view::tip
