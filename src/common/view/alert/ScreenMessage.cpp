#include "common/view/alert/ScreenMessage.h"

#include "common/SysSetting.h"
#include "common/center/ScreenCenter.h"
#include "common/utils/StageLocator.h"
#include "common/view/LibrarySkin.h"
#include "runtime/tween/Ease.h"
#include "runtime/tween/Tween.h"

namespace common::view::alert {

using runtime::tween::Ease;
using runtime::tween::Tween;
using runtime::tween::TweenOptions;

namespace {

constexpr double kMsPerSecond = 1000;

// The given skin or a new message skin, moved left by half its width so that the message is centred
// horizontally on its origin.
Ref<runtime::display::DisplayObject> messageSkin(Ref<runtime::display::DisplayObject> skin)
{
    if (!skin) {
        skin = LibrarySkin::create(SysSetting::baseScreenMsg, "ScreenMessage");
    }
    skin->setX(skin->x() - common::utils::StageLocator::boundsMiddle(*skin).x);
    return skin;
}

} // namespace

ScreenMessage::ScreenMessage(Ref<runtime::display::DisplayObject> skin, bool autoViewSize, double w, double h)
    : UIComponent(messageSkin(std::move(skin)), autoViewSize, w, h)
{
}

void ScreenMessage::constructed()
{
    UIComponent::constructed();
    setMouseEnabled(false);
    setMouseChildren(false);
}

void ScreenMessage::setContent(const std::string& text)
{
    if (text_content) {
        text_content->setHtmlText(text);
    }
}

void ScreenMessage::onAddToStage()
{
    _pooled = false;
    Tween::to(self(), time / kMsPerSecond, {{"y", y() - kRise}},
        TweenOptions().ease(Ease::cubicOut).onComplete({this, &ScreenMessage::hide}));
}

void ScreenMessage::hide()
{
    Tween::to(self(), kFadeSeconds, {{"alpha", 0}},
        TweenOptions().ease(Ease::linear).onComplete({this, &ScreenMessage::dispose}));
}

void ScreenMessage::dispose()
{
    // Pooled twice, it would be handed to two messages at once.
    if (_pooled) {
        return;
    }
    _pooled = true;
    const Ref<Object> keep = self();
    // A rise or fade left running would go on moving, and end, the message's next use.
    Tween::killTweensOf(this);
    if (parent() != nullptr) {
        parent()->removeChild(*this);
    }
    center::ScreenCenter::getInstance()->messagePool->drop(runtime::core::cast<ScreenMessage>(keep));
}

} // namespace common::view::alert
