#pragma once
// One HTTP exchange on a worker: redirects followed, a time limit, progress reported, and a status of
// 400 or more taken for a failure.

#include "runtime/io/FetchJob.h"
#include "runtime/io/FetchResult.h"
#include "runtime/io/URLRequest.h"

namespace runtime::io {

class HttpTransfer {
public:
    // Sets the HTTP library up once; called on the game thread before the first exchange, as the set-up
    // may not run beside other threads.
    static void prepare();
    static void run(const URLRequest& request, FetchJob& job, FetchResult& result);
};

} // namespace runtime::io
