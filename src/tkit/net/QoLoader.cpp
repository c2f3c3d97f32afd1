/*
 * Runs a load from its start to its completion or error step. Starting stores the callbacks and
 * calls the subclass's doLoad; a subclass attaches the handlers to its transfer, whose events then
 * arrive at the steps here. A step that ends the load runs its callback first and cleans up
 * afterwards, unless that callback has already begun another load.
 */
#include "tkit/net/QoLoader.h"

#include "runtime/core/Convert.h"
#include "runtime/core/Log.h"
#include "runtime/io/ProgressEvent.h"

namespace tkit::net {

using runtime::core::Event;
using runtime::io::ErrorEvent;
using runtime::io::ProgressEvent;

void QoLoader::load(std::string src, Handler onComplete, Handler onProgress, ErrorHandler onError)
{
    src_ = std::move(src);
    begin(std::move(onComplete), std::move(onProgress), std::move(onError));
}

void QoLoader::begin(Handler onComplete, Handler onProgress, ErrorHandler onError)
{
    onComplete_ = onComplete.owning();
    onProgress_ = onProgress.owning();
    onError_ = onError.owning();
    // Counted before doLoad, because a loader may finish inside it and the step must see the
    // number of its own load.
    ++loads_;
    doLoad();
}

template <class Call>
void QoLoader::endStep(Call&& call)
{
    // The destructor does the cleanup, so it also happens when the callback throws. With load 3
    // ending, a callback that calls load() raises loads_ to 4; 4 differs from 3, and the new
    // callbacks and handlers stay.
    struct Release {
        QoLoader& loader;
        unsigned load;
        ~Release()
        {
            if (loader.loads_ == load) {
                loader.removeHandler();
            }
        }
    } release{*this, loads_};
    call();
}

void QoLoader::completeHandler(Event* /*event*/)
{
    // Returns before endStep, so the handlers stay attached here, while errorHandler releases them
    // even without a callback.
    if (onComplete_.empty()) {
        return;
    }
    // A copy: the callback may replace what is stored.
    Handler callback = onComplete_;
    endStep([&] { callback(); });
}

void QoLoader::errorHandler(ErrorEvent& event)
{
    runtime::core::trace("加载" + src_ + "出错!:" + event.text());
    ErrorHandler callback = onError_;
    endStep([&] {
        if (!callback.empty()) {
            callback(event);
        }
    });
}

void QoLoader::progressHandler(Event* event)
{
    // A null event or one of another type leaves the earlier figures in place, and the callback
    // still runs.
    if (auto* progress = dynamic_cast<ProgressEvent*>(event)) {
        bytesLoaded_ = runtime::core::convert::toInt32(static_cast<double>(progress->bytesLoaded()));
        bytesTotal_ = runtime::core::convert::toInt32(static_cast<double>(progress->bytesTotal()));
    }
    if (!onProgress_.empty()) {
        Handler callback = onProgress_;
        callback();
    }
}

void QoLoader::removeHandler()
{
    if (runtime::core::EventDispatcher* listened = transfer()) {
        detach(*listened);
    }
    onComplete_ = nullptr;
    onProgress_ = nullptr;
    onError_ = nullptr;
}

void QoLoader::attach(runtime::core::EventDispatcher& transfer)
{
    transfer.addEventListener(Event::COMPLETE, {this, &QoLoader::transferComplete});
    transfer.addEventListener(ProgressEvent::PROGRESS, {this, &QoLoader::transferProgress});
    // Every failure of the transfer takes the error step, so a load always ends in one of the two.
    transfer.addEventListener(ErrorEvent::IO_ERROR, {this, &QoLoader::errorHandler});
    transfer.addEventListener(ErrorEvent::SECURITY_ERROR, {this, &QoLoader::errorHandler});
}

void QoLoader::detach(runtime::core::EventDispatcher& transfer)
{
    // Mirrors attach: a listener added there needs its removal here, or an abandoned transfer
    // would still reach this loader.
    transfer.removeEventListener(Event::COMPLETE, {this, &QoLoader::transferComplete});
    transfer.removeEventListener(ProgressEvent::PROGRESS, {this, &QoLoader::transferProgress});
    transfer.removeEventListener(ErrorEvent::IO_ERROR, {this, &QoLoader::errorHandler});
    transfer.removeEventListener(ErrorEvent::SECURITY_ERROR, {this, &QoLoader::errorHandler});
}

void QoLoader::releaseReceivers()
{
    // An aborted transfer may never reach a step that clears the callbacks, and owning ones would
    // hold their receivers until the next load or removeHandler.
    onComplete_ = onComplete_.weak();
    onProgress_ = onProgress_.weak();
    onError_ = onError_.weak();
}

} // namespace tkit::net
