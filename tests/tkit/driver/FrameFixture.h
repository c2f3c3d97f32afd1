#pragma once
// Frames on demand on a virtual clock: each pass comes the given milliseconds after the one before.

#include "runtime/core/Clock.h"
#include "runtime/core/TimerScheduler.h"
#include "runtime/display/Stage.h"

#include <gtest/gtest.h>

#include <cstdint>

class FrameFixture : public ::testing::Test {
protected:
    FrameFixture() { runtime::core::Clock::useVirtual(); }

    void frame(std::int64_t afterMs = kFrameMs)
    {
        runtime::core::Clock::advance(afterMs);
        stage->hostEnterFrame();
    }
    // Moves the clock on, firing the timers due on the way.
    void wait(std::int64_t ms)
    {
        for (std::int64_t i = 0; i < ms; ++i) {
            runtime::core::Clock::advance(1);
            runtime::core::TimerScheduler::instance().advance(runtime::core::Clock::now());
        }
    }

    static constexpr std::int64_t kFrameMs = 20;
    runtime::core::Ref<runtime::display::Stage> stage = runtime::core::make<runtime::display::Stage>(100, 100);
};
