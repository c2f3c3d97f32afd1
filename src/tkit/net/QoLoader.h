#pragma once
// The loader protocol of the framework: a load takes a source and up to three callbacks (completion,
// progress, error); the callbacks read the figures and the content from the loader itself.

#include "runtime/core/Callback.h"
#include "runtime/core/Event.h"
#include "runtime/core/EventDispatcher.h"
#include "runtime/core/Object.h"
#include "runtime/core/Value.h"
#include "runtime/io/ErrorEvent.h"

#include <cstdint>
#include <string>

namespace tkit::net {

class QoLoader : public runtime::core::Object {
public:
    using Handler = runtime::core::Callback<void()>;
    using ErrorHandler = runtime::core::Callback<void(runtime::io::ErrorEvent&)>;

    // Stores the source and the callbacks, then starts: a loader that finishes inside doLoad still
    // reaches its callbacks. While the load runs the callbacks keep their receivers alive.
    void load(
        std::string src, Handler onComplete = nullptr, Handler onProgress = nullptr, ErrorHandler onError = nullptr);
    // Starts the transfer; nothing in the base.
    virtual void doLoad() {}
    // The loaded content; nothing in the base.
    virtual runtime::core::Value getData() const { return {}; }
    // Drops the callbacks in the base; a file loader only aborts its transfer instead.
    virtual void stopLoad() { removeHandler(); }

    // The completion step: the completion callback, then the callbacks dropped and the handlers detached;
    // without a callback nothing happens.
    virtual void completeHandler(runtime::core::Event* event = nullptr);
    // The error step: a debug line, the error callback, then the callbacks dropped and the handlers
    // detached.
    virtual void errorHandler(runtime::io::ErrorEvent& event);
    // The progress step: the figures of a progress event, then the progress callback.
    virtual void progressHandler(runtime::core::Event* event = nullptr);

    std::int32_t bytesLoaded() const { return bytesLoaded_; }
    std::int32_t bytesTotal() const { return bytesTotal_; }
    const std::string& src() const { return src_; }

    // Detaches the handlers from the transfer, if any, then clears the three callbacks.
    virtual void removeHandler();
    // A hook for a retry after a failed attempt; no loader fills it.
    virtual void unload() {}

    const Handler& onProgress() const { return onProgress_; }
    const Handler& onComplete() const { return onComplete_; }
    const ErrorHandler& onError() const { return onError_; }

protected:
    // The step of load after the source is stored, for loaders whose source is not a single text.
    void begin(Handler onComplete, Handler onProgress, ErrorHandler onError);
    void setSrc(std::string src) { src_ = std::move(src); }
    // Listens to the transfer's completion, progress and every kind of failure, and stops listening.
    void attach(runtime::core::EventDispatcher& transfer);
    void detach(runtime::core::EventDispatcher& transfer);
    // The object the handlers listen to; none in the base.
    virtual runtime::core::EventDispatcher* transfer() const { return nullptr; }
    // The stop of a file loader: the transfer is aborted (an error in that is swallowed), and the
    // callbacks stay without keeping their receivers alive.
    template <class Close>
    void abort(Close&& close)
    {
        try {
            close();
        } catch (...) { // a transfer that cannot stop has nothing more to say either
        }
        releaseReceivers();
    }

private:
    void releaseReceivers();
    void transferComplete(runtime::core::Event& event) { completeHandler(&event); }
    void transferProgress(runtime::core::Event& event) { progressHandler(&event); }
    // Ends a step: the callbacks are dropped unless the callback started a new load on this loader,
    // whose callbacks are its own.
    template <class Call>
    void endStep(Call&& call);

    Handler onComplete_;
    Handler onProgress_;
    ErrorHandler onError_;
    std::int32_t bytesLoaded_ = 0;
    std::int32_t bytesTotal_ = 0;
    std::string src_;
    // Counts the loads started, so that a step can tell whether its callback started another.
    unsigned loads_ = 0;
};

} // namespace tkit::net
