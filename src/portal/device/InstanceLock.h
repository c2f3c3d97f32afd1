#pragma once
// Keeps a second run of the game from using the same save slots: the first run to ask holds a lock on a
// file in the data folder until it ends, and any other run (or portal) that asks meanwhile is refused.

#include <filesystem>

namespace portal::device {

class InstanceLock {
public:
    static constexpr const char* kFileName = "portal.lock";

    InstanceLock() = default;
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;
    ~InstanceLock();

    // True when this object holds the lock of the folder's lock file, taking it if it is free. A lock
    // file that cannot be opened, or no folder, refuses nothing: there is then no folder two runs could
    // share.
    bool acquire(const std::filesystem::path& folder);

private:
    int fd_ = -1;
    bool held_ = false;
};

} // namespace portal::device
