#pragma once
// What the effect tests share: a headless host on the virtual clock, which runs timers and tweens, and a
// counter of completion calls.

#include "common/effect/BaseEffect.h"
#include "runtime/core/Clock.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/host/headless/HeadlessHost.h"

#include <gtest/gtest.h>

#include <memory>

namespace effecttest {

using runtime::core::make;
using runtime::core::Ref;

class EffectTest : public ::testing::Test {
protected:
    EffectTest()
    {
        runtime::core::Clock::useVirtual();
        host = std::make_unique<runtime::host::headless::HeadlessHost>(make<runtime::display::Stage>(200, 200));
        host->stage()->addChild(target);
    }

    common::effect::BaseEffect::Complete counter()
    {
        return [this] { ++completions; };
    }

    std::unique_ptr<runtime::host::headless::HeadlessHost> host;
    Ref<runtime::display::Sprite> target = make<runtime::display::Sprite>();
    int completions = 0;
};

} // namespace effecttest
