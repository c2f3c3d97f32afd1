#pragma once
// Reads a sound file on a worker thread and checks it there. What happens reaches the game thread only
// through the main queue, in order: opened, progress after each block, then done or failed (exactly one).

#include "runtime/audio/SoundData.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace runtime::audio {

class SoundLoader {
public:
    static constexpr std::size_t kBlockBytes = std::size_t{64} << 10U;

    // Called on the game thread; they must hold their receivers weakly, as they are copied on the worker.
    struct Handlers {
        std::function<void()> opened;
        std::function<void(std::uint64_t loaded, std::uint64_t total)> progress;
        std::function<void(SoundData data)> done;
        std::function<void(std::string reason)> failed;
    };

    // The load counts as a main-queue job until its outcome is posted. Setting *cancel ends it early,
    // with nothing more posted.
    static void start(std::string path, std::shared_ptr<std::atomic<bool>> cancel, Handlers handlers);
};

} // namespace runtime::audio
