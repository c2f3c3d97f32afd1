/*
 * Opens a local file, checks it, then copies it into the result piece by piece while the job hears
 * how far it has come. Descriptor owns the open file, so the early returns close it too. A failure
 * goes into the result with a message; a cancelled job or stopping workers end the loop without
 * one.
 */
#include "runtime/io/FileTransfer.h"

#include "runtime/core/Workers.h"
#include "runtime/io/TransferLimits.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace runtime::io {

namespace {

// Also how much is read between two looks at the cancel flag.
constexpr std::size_t kPiece = 64 * 1024;

class Descriptor {
public:
    explicit Descriptor(int fd)
        : fd_(fd)
    {
    }
    ~Descriptor()
    {
        // A failed open leaves -1 here, which is nothing to close.
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

} // namespace

void FileTransfer::read(const std::filesystem::path& file, FetchJob& job, FetchResult& result)
{
    // The path has its links resolved already; a link put in its place since is not followed.
    Descriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
    if (fd.get() < 0) {
        result.fail(FetchResult::Outcome::IOError, "cannot open " + file.string() + ": " + std::strerror(errno));
        return;
    }
    struct stat info {};
    // Asks the open descriptor and not the path, so the answer is about the very file that is read
    // below. Folders and devices end here.
    if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        result.fail(FetchResult::Outcome::IOError, "not a file: " + file.string());
        return;
    }
    auto total = static_cast<std::uint64_t>(info.st_size);
    // Must come before the reserve below, which takes memory for the whole declared size.
    if (total > TransferLimits::kMaxBytes) {
        result.fail(FetchResult::Outcome::IOError, "too large to load: " + file.string());
        return;
    }
    job.opened();
    result.bytes.reserve(total);
    job.progress(0, total);
    while (!job.cancelled() && !core::Workers::stopping()) {
        std::size_t used = result.bytes.size();
        // Grows by a full piece, then is trimmed to what arrived. A file of 100000 bytes gives
        // reads of 65536, 34464 and 0, and the 0 ends the loop.
        result.bytes.resize(used + kPiece);
        ssize_t count = ::read(fd.get(), result.bytes.data() + used, kPiece);
        // A signal broke the read before any byte came: drop the unused piece and go round again,
        // which also looks at the cancel flag.
        if (count < 0 && errno == EINTR) {
            result.bytes.resize(used);
            continue;
        }
        if (count < 0) {
            result.fail(FetchResult::Outcome::IOError, "cannot read " + file.string() + ": " + std::strerror(errno));
            return;
        }
        result.bytes.resize(used + static_cast<std::size_t>(count));
        if (count == 0) {
            break;
        }
        // The size was checked at the start, but the file may have grown past the limit since.
        if (result.bytes.size() > TransferLimits::kMaxBytes) {
            result.fail(FetchResult::Outcome::IOError, "too large to load: " + file.string());
            return;
        }
        // A file that grows while it is read: the total follows.
        job.progress(result.bytes.size(), std::max<std::uint64_t>(total, result.bytes.size()));
    }
    job.progress(result.bytes.size(), result.bytes.size());
}

} // namespace runtime::io
