#pragma once
// The base of the loaders: one fetch at a time, told as events on the loader. A transfer sends "open",
// then "progress" (and "httpStatus" for HTTP), and ends in exactly one "complete" or one error event,
// always later than the call that started it. While it runs it owns its listeners, so a loader that
// nobody keeps still reaches them.

#include "runtime/core/EventDispatcher.h"
#include "runtime/io/FetchJob.h"
#include "runtime/io/URLRequest.h"

#include <cstdint>
#include <memory>

namespace runtime::io {

class Transfer : public core::EventDispatcher {
public:
    // Stops the running transfer, if any; no further event comes from it.
    void close();
    bool loading() const { return job_ != nullptr; }
    std::uint64_t bytesLoaded() const { return bytesLoaded_; }
    std::uint64_t bytesTotal() const { return bytesTotal_; }

protected:
    // Closes a running transfer, forgets the last result and starts fetching. `decode`, when given,
    // runs on the worker once the bytes are in.
    void start(const URLRequest& request, std::function<void(FetchResult&)> decode = nullptr);
    // Keeps what a successful fetch brought, on the game thread, before "complete" is sent.
    virtual void received(FetchResult& result) = 0;
    // Drops the last result when a new transfer starts.
    virtual void forget() = 0;

private:
    void finish(FetchResult& result);

    std::shared_ptr<FetchJob> job_;
    std::uint64_t bytesLoaded_ = 0;
    std::uint64_t bytesTotal_ = 0;
};

} // namespace runtime::io
