/*
 * Wraps POSIX file calls: the operations report 0 for success or an errno value, while exists()
 * and freeSpace() answer directly. A descriptor from openForWrite() belongs to the caller, who
 * passes it to write(), sync() and finally close(). syncFolder() belongs after a rename or
 * deletion, since syncing a file does not secure its folder entry.
 */
#include "runtime/io/FileSystem.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace runtime::io {

namespace fs = std::filesystem;

namespace {

constexpr mode_t kFileMode = 0644;
constexpr std::size_t kReadPiece = 64 * 1024;

// Must run before another call can change errno. EIO stands in when errno is 0, since 0 would read
// as success.
int failure() { return errno != 0 ? errno : EIO; }

} // namespace

FileSystem& FileSystem::standard()
{
    static FileSystem instance;
    return instance;
}

int FileSystem::makeFolders(const fs::path& folder)
{
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) {
        return error.value();
    }
    return fs::is_directory(folder) ? 0 : ENOTDIR;
}

int FileSystem::readFile(const fs::path& file, std::string& contents)
{
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return failure();
    }
    contents.clear();
    char piece[kReadPiece];
    int result = 0;
    while (true) {
        ssize_t count = ::read(fd, piece, sizeof piece);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            result = failure();
            break;
        }
        if (count == 0) {
            break;
        }
        contents.append(piece, static_cast<std::size_t>(count));
    }
    ::close(fd);
    return result;
}

int FileSystem::openForWrite(const fs::path& file, int& fd)
{
    fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kFileMode);
    return fd < 0 ? failure() : 0;
}

int FileSystem::write(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        ssize_t count = ::write(fd, bytes.data(), bytes.size());
        if (count < 0 && errno == EINTR) {
            continue;
        }
        // A write that takes 0 bytes counts as an error too, or the loop might never end.
        if (count <= 0) {
            return count < 0 ? failure() : EIO;
        }
        // A short write goes on with the rest: 60 of 100 bytes taken leaves 40 for the next round.
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
    return 0;
}

int FileSystem::sync(int fd) { return ::fsync(fd) == 0 ? 0 : failure(); }

int FileSystem::close(int fd) { return ::close(fd) == 0 ? 0 : failure(); }

int FileSystem::syncFolder(const fs::path& folder)
{
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return failure();
    }
    // The result is taken before the folder is closed, as closing could overwrite errno.
    int result = ::fsync(fd) == 0 ? 0 : failure();
    ::close(fd);
    return result;
}

int FileSystem::rename(const fs::path& from, const fs::path& to)
{
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : failure();
}

int FileSystem::link(const fs::path& from, const fs::path& to)
{
    return ::link(from.c_str(), to.c_str()) == 0 ? 0 : failure();
}

int FileSystem::remove(const fs::path& file) { return ::unlink(file.c_str()) == 0 ? 0 : failure(); }

bool FileSystem::exists(const fs::path& file)
{
    struct stat info {};
    // lstat does not follow links, so a dangling symbolic link still counts as a name in use.
    return ::lstat(file.c_str(), &info) == 0;
}

std::uint64_t FileSystem::freeSpace(const fs::path& folder)
{
    struct statvfs info {};
    if (::statvfs(folder.c_str(), &info) != 0) {
        return 0;
    }
    // Widened before multiplying, so the product has 64 bits: 1000 available blocks of 4096 bytes
    // give 4096000.
    return static_cast<std::uint64_t>(info.f_bavail) * info.f_frsize;
}

} // namespace runtime::io
