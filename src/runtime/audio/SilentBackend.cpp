/*
 * Moves the engine's head by the clock between start() and stop().
 */
#include "runtime/audio/SilentBackend.h"

#include "runtime/audio/MixEngine.h"
#include "runtime/core/Clock.h"

namespace runtime::audio {

namespace {
constexpr std::int64_t kMsPerSecond = 1000;
}

bool SilentBackend::start(MixEngine& engine)
{
    engine_ = &engine;
    startFrame_ = engine.head();
    startMs_ = core::Clock::now();
    return true;
}

void SilentBackend::stop() { engine_ = nullptr; }

void SilentBackend::update()
{
    if (engine_ != nullptr) {
        std::int64_t elapsed = core::Clock::now() - startMs_;
        // Worked out from the start each time, so rounding does not add up: 1 ms gives 44 frames,
        // 10 ms give 441.
        engine_->advanceTo(startFrame_ + elapsed * MixEngine::kRate / kMsPerSecond);
    }
}

} // namespace runtime::audio
