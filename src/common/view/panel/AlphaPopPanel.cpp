/*
 * Adds an alpha tween to the base panel's show steps and lets its completion run the matching end
 * step; without a fade time the end step runs inside the call.
 */
#include "common/view/panel/AlphaPopPanel.h"

#include "common/SysSetting.h"
#include "runtime/tween/Ease.h"
#include "runtime/tween/Tween.h"

namespace common::view::panel {

using runtime::tween::Ease;
using runtime::tween::Tween;
using runtime::tween::TweenOptions;

void AlphaPopPanel::showIn()
{
    const double seconds = SysSetting::alphaPopPanelTime;
    if (seconds <= 0) {
        setAlpha(1);
        BasePanel::showIn();
        showInEnd();
        return;
    }
    setAlpha(0);
    // Takes the alpha over from a fade-out still running, whose end then never comes.
    Tween::to(self(), seconds, {{"alpha", 1}},
        TweenOptions().ease(Ease::linear).onComplete({this, &AlphaPopPanel::showInEnd}));
    BasePanel::showIn();
}

void AlphaPopPanel::showOut()
{
    const double seconds = SysSetting::alphaPopPanelTime;
    if (seconds <= 0) {
        BasePanel::showOut();
        showOutEnd();
        return;
    }
    // A fade-in left running could still reach showInEnd and turn input back on while the panel is
    // leaving.
    Tween::killTweensOf(this);
    Tween::to(self(), seconds, {{"alpha", 0}},
        TweenOptions().ease(Ease::linear).onComplete({this, &AlphaPopPanel::showOutEnd}));
    // Input goes off as the fade starts, not when it ends.
    BasePanel::showOut();
}

} // namespace common::view::panel
