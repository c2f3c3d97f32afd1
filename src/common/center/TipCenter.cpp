/*
 * Supplies two shared text tips and registers them with the tip driver for given targets. Each tip
 * is created when first asked for and kept on the single instance, so targets share the tip object
 * and differ in the text registered for them. createBackground is separate and builds a new grid
 * on each call.
 */
#include "common/center/TipCenter.h"

#include "common/SysSetting.h"
#include "common/driver/TipDriver.h"
#include "common/view/FF.h"
#include "common/view/tip/TextTip.h"
#include "runtime/clip/MovieClip.h"
#include "tkit/ui/SkinError.h"

namespace common::center {

using view::tip::TextTip;

Ref<TextTip> TipCenter::textTip()
{
    const auto center = getInstance();
    if (!center->textTip_) {
        center->textTip_ = runtime::core::make<TextTip>(true);
    }
    return center->textTip_;
}

Ref<TextTip> TipCenter::textTipLeft()
{
    const auto center = getInstance();
    if (!center->textTipLeft_) {
        center->textTipLeft_ = runtime::core::make<TextTip>(false);
    }
    return center->textTipLeft_;
}

void TipCenter::registTextTip(const Ref<DisplayObject>& target, const runtime::core::Value& text)
{
    driver::TipDriver::getInstance()->regist(target, textTip(), text);
}

void TipCenter::registTextTipLeft(const Ref<DisplayObject>& target, const runtime::core::Value& text)
{
    driver::TipDriver::getInstance()->regist(target, textTipLeft(), text);
}

void TipCenter::remove(const Ref<DisplayObject>& dis) { driver::TipDriver::getInstance()->remove(dis); }

Ref<tkit::ui::controls::Qo9Grid> TipCenter::createBackground()
{
    auto skin = view::FF::getMC(SysSetting::base9GridName);
    if (!skin) {
        throw tkit::ui::SkinError("TipCenter: no skin " + SysSetting::base9GridName);
    }
    auto bg = runtime::core::make<tkit::ui::controls::Qo9Grid>(skin);
    // The shift cancels the scale grid's own offset plus the nudge: with a rect at x 10 the
    // background moves to -10.5, which places the centre's left edge at -0.5.
    bg->setX(-(bg->rect().x + kGridNudge));
    bg->setY(-(bg->rect().y + kGridNudge));
    return bg;
}

} // namespace common::center
