#pragma once
// Local key-value storage: named areas that outlive the run, each one object of plain values, written to
// disk when flushed. An area is one JSON file in the data folder; its name and path are encoded into a
// safe file name, so no name can lead out of the folder.

#include "runtime/core/Object.h"
#include "runtime/core/Value.h"
#include "runtime/io/FileSystem.h"

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace runtime::io {

class Storage : public core::Object {
public:
    static constexpr std::string_view FLUSHED = "flushed";

    Storage(std::string name, std::string localPath, std::filesystem::path file)
        : name_(std::move(name))
        , localPath_(std::move(localPath))
        , file_(std::move(file))
    {
    }

    // The one object of an area for this process, read from disk the first time. The same name and path
    // ("" and "/" are the same) give the same area. Throws StorageError when no data folder is set or
    // the stored file cannot be read, std::invalid_argument for an empty or overlong name.
    static core::Ref<Storage> getLocal(std::string_view name, std::string_view localPath = "");

    // The folder of every area: "<XDG_DATA_HOME or ~/.local/share>/<game>", or a folder given outright.
    static void setGame(std::string_view game);
    static void setDataFolder(const std::filesystem::path& folder);
    static std::filesystem::path dataFolder();
    // For tests that fail file-system calls; null restores the real one.
    static void setFileSystem(std::shared_ptr<FileSystem> fileSystem);

    // The file name an area is stored under (without the folder): a reversible encoding of its path and
    // name in letters, digits, "-", "_", "." (not leading) and "%XX".
    static std::string fileNameOf(std::string_view name, std::string_view localPath = "");

    // The area's object; change it in place, then flush.
    const core::Value& data() const { return data_; }
    // Writes the area to disk; returns FLUSHED. Throws StorageError when the disk has less than
    // minDiskSpace bytes free or the write fails, in which case the stored area is as it was.
    std::string flush(std::size_t minDiskSpace = 0);
    // Empties the area and deletes its file and its previous copy. Throws StorageError when they cannot
    // be deleted; the area then keeps its values.
    void clear();
    // Bytes the area takes when written.
    std::size_t size() const;

    const std::string& name() const { return name_; }
    const std::string& localPath() const { return localPath_; }
    const std::filesystem::path& file() const { return file_; }

private:
    static FileSystem& fileSystem();
    std::string text() const;

    std::string name_;
    std::string localPath_;
    std::filesystem::path file_;
    core::Value data_ = core::Value::object();
};

} // namespace runtime::io
