#pragma once
// The one way the runtime reads a path or an address: on a worker, with the outcome delivered on the
// game thread through the main queue, never inside the call. Loaders, sounds and anything else that
// fetches go through it, so the file and HTTP code exists once.
//
//     io::fetch("data/sheet.json", nullptr, [](io::FetchResult& r) { if (r.ok()) use(r.bytes); });

#include "runtime/io/FetchJob.h"
#include "runtime/io/FetchResult.h"
#include "runtime/io/URLRequest.h"

#include <memory>

namespace runtime::io {

using FetchProgress = std::function<void(std::uint64_t loaded, std::uint64_t total)>;
using FetchDone = std::function<void(FetchResult& result)>;

// Starts a fetch; onDone runs exactly once unless the returned job is cancelled first. A path refused by
// Paths ends in a SecurityError outcome. The fetch counts as a main-queue job until its outcome is posted.
std::shared_ptr<FetchJob> fetch(const URLRequest& request, FetchProgress onProgress, FetchDone onDone);
// The same with every callback, for transfers that report opening and HTTP status or decode on the worker.
std::shared_ptr<FetchJob> fetch(const URLRequest& request, FetchCallbacks callbacks);

} // namespace runtime::io
