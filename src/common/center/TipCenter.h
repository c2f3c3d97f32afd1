#pragma once
// The ready-made text tips: two shared text tips, centred and left-aligned, that every text-tip
// registration shows, and the nine-slice background of the tips.

#include "runtime/core/Value.h"
#include "runtime/display/DisplayObject.h"
#include "tkit/ui/controls/Qo9Grid.h"
#include "tkit/utils/core/Singleton.h"

namespace common::view::tip {
class TextTip;
}

namespace common::center {

using runtime::core::Ref;
using runtime::display::DisplayObject;

class TipCenter : public tkit::utils::core::Singleton {
public:
    static Ref<TipCenter> getInstance() { return getInstanceOrCreate<TipCenter>(); }

    // Built on first use.
    static Ref<view::tip::TextTip> textTip();
    static Ref<view::tip::TextTip> textTipLeft();

    // The shared centred tip with the text, every other setting at the driver's defaults.
    static void registTextTip(const Ref<DisplayObject>& target, const runtime::core::Value& text);
    static void registTextTipLeft(const Ref<DisplayObject>& target, const runtime::core::Value& text);
    static void remove(const Ref<DisplayObject>& dis);

    // A new background on the tip-background skin, its centre's top-left corner half a pixel above and
    // left of the origin, where the content lies. A missing skin is a SkinError naming the symbol.
    Ref<tkit::ui::controls::Qo9Grid> createBackground();

    // The offset past the scale grid's corner that puts the centre just outside the content.
    static constexpr double kGridNudge = 0.5;

private:
    Ref<view::tip::TextTip> textTip_;
    Ref<view::tip::TextTip> textTipLeft_;
};

} // namespace common::center
