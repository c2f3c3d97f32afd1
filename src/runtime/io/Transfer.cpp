/*
 * Runs one fetch at a time and turns its callbacks into events on the transfer. start() clears
 * what the last run left and hands fetch() the callbacks; finish() stores a successful result
 * through received() and sends the closing event. A set job_ is what counts as loading.
 */
#include "runtime/io/Transfer.h"

#include "runtime/io/ErrorEvent.h"
#include "runtime/io/Fetch.h"
#include "runtime/io/HTTPStatusEvent.h"
#include "runtime/io/ProgressEvent.h"

namespace runtime::io {

void Transfer::close()
{
    // During the last event job_ is already empty, so a close() from a listener returns here and
    // leaves listener ownership to finish().
    if (!job_) {
        return;
    }
    job_->cancel();
    job_.reset();
    setOwnsListeners(false);
}

void Transfer::start(const URLRequest& request, std::function<void(FetchResult&)> decode)
{
    close();
    forget();
    bytesLoaded_ = 0;
    bytesTotal_ = 0;
    // Has to follow close(), which turns ownership off when it stops a running transfer.
    setOwnsListeners(true);

    // The callbacks hold the transfer until the job ends or is cancelled.
    auto self = this->self<Transfer>();
    FetchCallbacks callbacks;
    callbacks.onOpen = [self] { self->dispatchEvent(core::Event(std::string(core::Event::OPEN))); };
    callbacks.onStatus = [self](int status) {
        self->dispatchEvent(HTTPStatusEvent(std::string(HTTPStatusEvent::HTTP_STATUS), status));
    };
    callbacks.onProgress = [self](std::uint64_t loaded, std::uint64_t total) {
        self->bytesLoaded_ = loaded;
        self->bytesTotal_ = total;
        self->dispatchEvent(ProgressEvent(std::string(ProgressEvent::PROGRESS), loaded, total));
    };
    callbacks.onDone = [self](FetchResult& result) { self->finish(result); };
    callbacks.onWorker = std::move(decode);
    job_ = fetch(request, std::move(callbacks));
}

void Transfer::finish(FetchResult& result)
{
    // Keeps the transfer alive once the job and its callbacks are dropped; release is declared
    // later, so it is destroyed first and still has a transfer to work on.
    auto keep = self<Transfer>();
    job_.reset();
    // Listeners stay owned through the last event; one of them may start the next transfer.
    struct Release {
        Transfer& transfer;
        ~Release()
        {
            // A job found here was started by a listener, and its start() has taken ownership
            // anew.
            if (!transfer.loading()) {
                transfer.setOwnsListeners(false);
            }
        }
    } release{*this};

    switch (result.outcome) {
    case FetchResult::Outcome::Complete:
        received(result);
        dispatchEvent(core::Event(std::string(core::Event::COMPLETE)));
        break;
    case FetchResult::Outcome::IOError:
        dispatchEvent(ErrorEvent(std::string(ErrorEvent::IO_ERROR), result.error));
        break;
    case FetchResult::Outcome::SecurityError:
        dispatchEvent(ErrorEvent(std::string(ErrorEvent::SECURITY_ERROR), result.error));
        break;
    }
}

} // namespace runtime::io
