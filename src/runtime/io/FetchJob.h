#pragma once
// One running fetch, shared by the game thread, which holds its callbacks, and the worker, which reports
// into it. Every report reaches the game thread through the main queue; after cancel() none does.

#include "runtime/io/FetchResult.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

namespace runtime::io {

struct FetchCallbacks {
    // All but onWorker run on the game thread, in this order: open, status, progress, done.
    std::function<void()> onOpen;
    std::function<void(int status)> onStatus;
    std::function<void(std::uint64_t loaded, std::uint64_t total)> onProgress;
    std::function<void(FetchResult& result)> onDone;
    // Runs on the worker once the bytes are in, to decode them off the loop; it may turn the result into
    // an error (or throw IOError, which does the same).
    std::function<void(FetchResult& result)> onWorker;
};

class FetchJob : public std::enable_shared_from_this<FetchJob> {
public:
    explicit FetchJob(FetchCallbacks callbacks)
        : onWorker_(std::move(callbacks.onWorker))
        , callbacks_(std::move(callbacks))
    {
    }

    // Game thread: nothing more is delivered, and the worker stops at its next look.
    void cancel();
    // Any thread.
    bool cancelled() const { return cancelled_.load(); }

    // Worker side.
    void opened();
    void status(int code);
    // Reports coalesce: the game thread sees the latest figures once per drain.
    void progress(std::uint64_t loaded, std::uint64_t total);
    void work(FetchResult& result) const;

    // Game thread: the final progress if the last report was not seen yet, then onDone.
    void finish(FetchResult& result);

private:
    bool live() const { return !cancelled() && !finished_; }
    void deliverProgress();

    // Read by the worker, so it never changes.
    const std::function<void(FetchResult&)> onWorker_;
    FetchCallbacks callbacks_;
    std::atomic<bool> cancelled_{false};
    std::atomic<std::uint64_t> loaded_{0};
    std::atomic<std::uint64_t> total_{0};
    std::atomic<bool> progressQueued_{false};
    // Game thread only.
    bool finished_ = false;
    bool progressSeen_ = false;
    std::uint64_t seenLoaded_ = 0;
    std::uint64_t seenTotal_ = 0;
};

} // namespace runtime::io
