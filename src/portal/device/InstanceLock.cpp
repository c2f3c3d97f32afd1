/*
 * Takes an exclusive flock on a file in the data folder and keeps the descriptor open, since
 * closing it gives up the lock.
 */
#include "portal/device/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace portal::device {

InstanceLock::~InstanceLock()
{
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

bool InstanceLock::acquire(const std::filesystem::path& folder)
{
    // Without a data folder there is nothing two runs could share.
    if (held_ || folder.empty()) {
        return true;
    }
    if (fd_ < 0) {
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        fd_ = ::open((folder / kFileName).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (fd_ < 0) {
            return true;
        }
    }
    // LOCK_NB refuses at once instead of waiting; fd_ stays open, so a later call tries again.
    held_ = ::flock(fd_, LOCK_EX | LOCK_NB) == 0;
    return held_;
}

} // namespace portal::device
