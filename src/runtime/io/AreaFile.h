#pragma once
// The file of one storage area and its previous copy. A write goes to a temporary file that is synced
// and renamed over the old one, which stays as the previous copy, so a write that fails or is cut off at
// any step leaves the old state or the new one. A damaged file is set aside and the previous copy serves.

#include "runtime/core/Value.h"
#include "runtime/io/FileSystem.h"

#include <filesystem>
#include <string_view>

namespace runtime::io {

class AreaFile {
public:
    explicit AreaFile(std::filesystem::path file, FileSystem& fileSystem = FileSystem::standard());

    // The stored object; an empty one when nothing is stored. Throws StorageError when the file is
    // there but cannot be read.
    core::Value read();
    // Replaces the stored object with this JSON text. Throws StorageError.
    void write(std::string_view text);
    // Deletes the file, its previous copy and any leftover temporary file. Throws StorageError.
    void remove();

    const std::filesystem::path& file() const { return file_; }
    std::filesystem::path previous() const;
    std::filesystem::path temporary() const;

private:
    enum class Reading { Good, Missing, Damaged };
    Reading readObject(const std::filesystem::path& file, core::Value& object);
    void setAside(const std::filesystem::path& file);
    void removeIfThere(const std::filesystem::path& file, std::string_view what);
    [[noreturn]] void fail(std::string_view step, int error);

    std::filesystem::path file_;
    FileSystem& fs_;
};

} // namespace runtime::io
