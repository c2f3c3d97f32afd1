#include "runtime/io/FetchJob.h"

#include "runtime/core/MainQueue.h"

namespace runtime::io {

void FetchJob::cancel()
{
    cancelled_ = true;
    callbacks_ = {}; // the callbacks own their receivers: let them go now
}

void FetchJob::opened()
{
    core::MainQueue::instance().post([job = shared_from_this()] {
        if (job->live() && job->callbacks_.onOpen) {
            auto onOpen = job->callbacks_.onOpen; // a listener may cancel, which drops the callbacks
            onOpen();
        }
    });
}

void FetchJob::status(int code)
{
    core::MainQueue::instance().post([job = shared_from_this(), code] {
        if (job->live() && job->callbacks_.onStatus) {
            auto onStatus = job->callbacks_.onStatus;
            onStatus(code);
        }
    });
}

void FetchJob::progress(std::uint64_t loaded, std::uint64_t total)
{
    loaded_ = loaded;
    total_ = total;
    if (!progressQueued_.exchange(true)) {
        core::MainQueue::instance().post([job = shared_from_this()] {
            job->progressQueued_ = false;
            job->deliverProgress();
        });
    }
}

void FetchJob::work(FetchResult& result) const
{
    if (result.ok() && onWorker_ && !cancelled()) {
        onWorker_(result);
    }
}

void FetchJob::deliverProgress()
{
    std::uint64_t loaded = loaded_;
    std::uint64_t total = total_;
    if (!live() || (progressSeen_ && loaded == seenLoaded_ && total == seenTotal_)) {
        return;
    }
    progressSeen_ = true;
    seenLoaded_ = loaded;
    seenTotal_ = total;
    if (callbacks_.onProgress) {
        auto onProgress = callbacks_.onProgress;
        onProgress(loaded, total);
    }
}

void FetchJob::finish(FetchResult& result)
{
    if (!live()) {
        return;
    }
    if (result.ok()) {
        deliverProgress();
        if (!live()) {
            return; // a progress listener closed the transfer
        }
    }
    finished_ = true;
    // Moved out first: the callbacks hold their receivers, which must go even if onDone throws.
    FetchCallbacks callbacks = std::move(callbacks_);
    callbacks_ = {};
    if (callbacks.onDone) {
        callbacks.onDone(result);
    }
}

} // namespace runtime::io
