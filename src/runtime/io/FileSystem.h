#pragma once
// The file-system calls that storage makes, behind one seam so that a test can fail each of them in turn.
// Each call returns 0 or the errno value of its failure.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace runtime::io {

class FileSystem {
public:
    FileSystem() = default;
    FileSystem(const FileSystem&) = delete;
    FileSystem& operator=(const FileSystem&) = delete;
    virtual ~FileSystem() = default;

    // The one that reaches the real disk.
    static FileSystem& standard();

    virtual int makeFolders(const std::filesystem::path& folder);
    // ENOENT when there is no such file.
    virtual int readFile(const std::filesystem::path& file, std::string& contents);
    // Creates or truncates, for writing only.
    virtual int openForWrite(const std::filesystem::path& file, int& fd);
    // All of the bytes, or an error.
    virtual int write(int fd, std::string_view bytes);
    virtual int sync(int fd);
    virtual int close(int fd);
    virtual int syncFolder(const std::filesystem::path& folder);
    virtual int rename(const std::filesystem::path& from, const std::filesystem::path& to);
    virtual int link(const std::filesystem::path& from, const std::filesystem::path& to);
    virtual int remove(const std::filesystem::path& file);
    virtual bool exists(const std::filesystem::path& file);
    // Bytes free for this process in the folder's file system; 0 when unknown.
    virtual std::uint64_t freeSpace(const std::filesystem::path& folder);
};

} // namespace runtime::io
