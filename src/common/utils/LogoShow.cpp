#include "common/utils/LogoShow.h"

#include "common/driver/StageDriver.h"
#include "common/view/FF.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/Stage.h"
#include "tkit/utils/Caller.h"

#include <stdexcept>

namespace common::utils {

using common::driver::StageDriver;
using effect::effects::AlphaEffect;
using runtime::display::MouseEvent;
using tkit::utils::Caller;

LogoShow::LogoShow(Complete onEnd, std::string_view logoMc)
    : complete(std::move(onEnd))
    , symbol_(logoMc)
{
}

void LogoShow::constructed()
{
    QoSprite::constructed();
    logos = view::FF::getMC(symbol_);
    if (logos) {
        logos->setAlpha(0);
        logos->stop();
        addChild(logos);
    }
}

Ref<LogoShow> LogoShow::start()
{
    if (!StageDriver::stage) {
        throw std::logic_error(StageDriver::kNotInstalled);
    }
    StageDriver::stage->addEventListener(MouseEvent::CLICK, {this, &LogoShow::onStageClick});
    nextLogo();
    return self<LogoShow>();
}

void LogoShow::nextLogo()
{
    ++flag;
    if (!logos || flag > logos->totalFrames()) {
        onComplete();
        return;
    }
    logos->setAlpha(0);
    logos->gotoAndStop(flag);
    effect = runtime::core::make<AlphaEffect>(time_in, 1);
    effect->startEffect(logos, {this, &LogoShow::shown});
}

void LogoShow::shown() { Caller::delayCall({this, &LogoShow::waited}, time_wait); }

void LogoShow::waited()
{
    // Fading to 0 also hides the clip; the next fade-in shows it again.
    effect = runtime::core::make<AlphaEffect>(time_out, 0);
    effect->startEffect(logos, {this, &LogoShow::hidden});
}

void LogoShow::hidden() { nextLogo(); }

void LogoShow::onStageClick()
{
    // The click goes on to whatever lies under the pointer.
    if (ended_) {
        return;
    }
    stopSteps();
    if (logos) {
        logos->setAlpha(0);
    }
    nextLogo();
}

void LogoShow::stopSteps()
{
    if (effect) {
        effect->stopEffect();
    }
    Caller::stopCall({this, &LogoShow::waited});
}

void LogoShow::onComplete()
{
    if (ended_) {
        return;
    }
    ended_ = true;
    stopSteps();
    effect.reset();
    stopListening();
    // The show may be held by nothing but its parent: it stays alive to the end of this call.
    Ref<LogoShow> keep = self<LogoShow>();
    if (complete) {
        Complete callback = std::move(complete);
        complete = {};
        callback();
    }
    dispose();
    logos.reset();
}

void LogoShow::stopListening()
{
    if (StageDriver::stage) {
        StageDriver::stage->removeEventListener(MouseEvent::CLICK, {this, &LogoShow::onStageClick});
    }
}

void LogoShow::dispose()
{
    ended_ = true;
    stopSteps();
    stopListening();
    QoSprite::dispose();
}

} // namespace common::utils
