#pragma once
// One HTTP exchange on a worker: redirects followed, a time limit, progress reported, and a status of
// 400 or more taken for a failure.

#include "runtime/io/FetchJob.h"
#include "runtime/io/FetchResult.h"
#include "runtime/io/URLRequest.h"

namespace runtime::io {

class HttpTransfer {
public:
    static void run(const URLRequest& request, FetchJob& job, FetchResult& result);
};

} // namespace runtime::io
