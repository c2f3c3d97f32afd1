#pragma once
// Reads a local file on a worker, in pieces, reporting progress and stopping when the job is cancelled.

#include "runtime/io/FetchJob.h"
#include "runtime/io/FetchResult.h"

#include <filesystem>

namespace runtime::io {

class FileTransfer {
public:
    static void read(const std::filesystem::path& file, FetchJob& job, FetchResult& result);
};

} // namespace runtime::io
