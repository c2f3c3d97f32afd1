/*
 * Starts a transfer and returns its job without waiting for it. The address is resolved on the
 * calling thread, a worker then reads the file or the HTTP response and runs the job's decoding,
 * and the outcome goes through the main queue to FetchJob::finish(). The beginJob() of a fetch is
 * matched by the endJob() inside deliver().
 */
#include "runtime/io/Fetch.h"

#include "runtime/core/MainQueue.h"
#include "runtime/core/Workers.h"
#include "runtime/io/FileTransfer.h"
#include "runtime/io/HttpTransfer.h"
#include "runtime/io/IOError.h"
#include "runtime/io/Paths.h"

namespace runtime::io {

std::shared_ptr<FetchJob> fetch(const URLRequest& request, FetchProgress onProgress, FetchDone onDone)
{
    FetchCallbacks callbacks;
    callbacks.onProgress = std::move(onProgress);
    callbacks.onDone = std::move(onDone);
    return fetch(request, std::move(callbacks));
}

std::shared_ptr<FetchJob> fetch(const URLRequest& request, FetchCallbacks callbacks)
{
    auto job = std::make_shared<FetchJob>(std::move(callbacks));
    auto deliver = [job](FetchResult result) {
        core::MainQueue::instance().endJob([job, result = std::move(result)]() mutable { job->finish(result); });
    };
    Paths::Location where = Paths::resolve(request.url);
    core::MainQueue::instance().beginJob();
    // A refusal takes the same queued way, so the caller has the job before onDone can run.
    if (where.kind == Paths::Location::Kind::Refused) {
        FetchResult refused;
        refused.fail(FetchResult::Outcome::SecurityError, where.reason);
        deliver(std::move(refused));
        return job;
    }
    if (where.kind == Paths::Location::Kind::Http) {
        HttpTransfer::prepare();
    }
    core::Workers::run([job, request, where, deliver] {
        FetchResult result;
        try {
            if (where.kind == Paths::Location::Kind::Http) {
                HttpTransfer::run(request, *job, result);
            } else {
                FileTransfer::read(where.file, *job, result);
            }
            // Inside the try, so an IOError thrown while decoding becomes the outcome of the
            // fetch.
            job->work(result);
        } catch (const IOError& error) {
            result.fail(FetchResult::Outcome::IOError, error.what());
        } catch (const std::exception& error) {
            // Out of memory, mostly: the transfer fails, the game goes on.
            result.fail(FetchResult::Outcome::IOError, std::string("the load failed: ") + error.what());
        }
        // Reached after a caught failure too; without it the main queue would keep counting this
        // job.
        deliver(std::move(result));
    });
    return job;
}

} // namespace runtime::io
