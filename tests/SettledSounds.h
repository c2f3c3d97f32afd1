#pragma once
// A sound that a test started may still be loading when the process ends, and a load in flight holds its
// loader and its listeners, which the leak check then reports. This environment lets every load in flight
// end and stops every sound once a test binary's tests are done; a fixture of a binary whose tests play
// sounds includes it (one registration per binary, however many files include it).

#include "runtime/audio/Mixer.h"
#include "runtime/core/MainQueue.h"

#include <gtest/gtest.h>

namespace testsupport {

class SettledSounds : public ::testing::Environment {
public:
    void TearDown() override
    {
        runtime::core::MainQueue::instance().settle();
        runtime::audio::Mixer::instance().stopAll();
    }
};

inline ::testing::Environment* const kSettledSounds = ::testing::AddGlobalTestEnvironment(new SettledSounds);

} // namespace testsupport
