/*
 * Keeps named areas of saved data, each backed by one JSON file in the data folder. getLocal turns
 * a name and path into a file name, reads the file on first use and from then on hands out the
 * same object; flush writes its data back and clear removes it. The folder, the file system and
 * the open areas sit in one static State without a lock, so calls must not overlap between
 * threads. The data folder has to be set before the first getLocal.
 */
#include "runtime/io/Storage.h"

#include "runtime/core/Json.h"
#include "runtime/io/AreaFile.h"
#include "runtime/io/Paths.h"
#include "runtime/io/StorageError.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>
#include <unordered_map>

namespace runtime::io {

namespace fs = std::filesystem;

namespace {

// Leaves room for the suffixes of the previous, temporary and damaged copies within 255 bytes.
constexpr std::size_t kMaxFileStem = 200;
constexpr std::string_view kExtension = ".json";
constexpr char kPathSeparator = '~'; // encoded everywhere else, so it splits path from name

// A null fileSystem means the standard one. The map holds a reference to each area, so an area and
// its unsaved data survive when callers let go of theirs.
struct State {
    fs::path folder;
    std::shared_ptr<FileSystem> fileSystem;
    std::unordered_map<std::string, core::Ref<Storage>> areas;
};

State& state()
{
    static State instance;
    return instance;
}

// A leading dot is not plain, so no name can become "." or ".." or a hidden file.
bool safe(char c, bool first)
{
    bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    return plain || (c == '.' && !first);
}

// Turns "a b/c" into "a%20b%2Fc". As "%" is itself encoded, two different names never give the
// same result.
std::string encode(std::string_view text)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (safe(c, i == 0)) {
            out += c;
        } else {
            auto byte = static_cast<unsigned char>(c);
            out += '%';
            out += kHex[byte >> 4U];
            out += kHex[byte & 0xFU];
        }
    }
    return out;
}

// "" and "/" are the default path; otherwise one leading "/" and no trailing one.
std::string normalPath(std::string_view localPath)
{
    std::string path(localPath);
    // Stops at one character, so "/" and "//" both end as "/".
    while (path.size() > 1 && path.back() == '/') {
        path.pop_back();
    }
    if (path.empty() || path == "/") {
        return "/";
    }
    return path.front() == '/' ? path : "/" + path;
}

fs::path homeFolder()
{
    // A relative HOME is passed over in favour of the user database; the working folder is the
    // last resort.
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/') {
        return home;
    }
    if (const passwd* entry = ::getpwuid(::getuid()); entry != nullptr && entry->pw_dir != nullptr) {
        return entry->pw_dir;
    }
    return fs::current_path();
}

} // namespace

std::string Storage::fileNameOf(std::string_view name, std::string_view localPath)
{
    if (name.empty()) {
        throw std::invalid_argument("a storage area needs a name");
    }
    std::string path = normalPath(localPath);
    // "hi score" at the default path gives "hi%20score.json", and at "/menu" it gives
    // "%2Fmenu~hi%20score.json".
    std::string stem = path == "/" ? encode(name) : encode(path) + kPathSeparator + encode(name);
    // Counts encoded bytes, three for each character that is not plain: a name of 67 spaces makes
    // 201 and is refused.
    if (stem.size() > kMaxFileStem) {
        throw std::invalid_argument("a storage area name too long: " + std::string(name));
    }
    return stem + std::string(kExtension);
}

void Storage::setGame(std::string_view game)
{
    // The XDG rule: a relative XDG_DATA_HOME is ignored.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    fs::path base = xdg != nullptr && xdg[0] == '/' ? fs::path(xdg) : homeFolder() / ".local" / "share";
    // Encoding turns slashes in the name into "%2F", so a game gets a single folder under the
    // base.
    setDataFolder(base / encode(game));
}

void Storage::setDataFolder(const fs::path& folder)
{
    state().folder = folder.empty() ? fs::path() : fs::absolute(folder).lexically_normal();
    // Paths has to follow each change, as it lets transfers read from this folder.
    Paths::setDataFolder(state().folder);
}

fs::path Storage::dataFolder() { return state().folder; }

void Storage::setFileSystem(std::shared_ptr<FileSystem> fileSystem) { state().fileSystem = std::move(fileSystem); }

FileSystem& Storage::fileSystem() { return state().fileSystem ? *state().fileSystem : FileSystem::standard(); }

core::Ref<Storage> Storage::getLocal(std::string_view name, std::string_view localPath)
{
    if (state().folder.empty()) {
        throw StorageError("no data folder: the host sets it before storage is used");
    }
    fs::path file = state().folder / fileNameOf(name, localPath);
    auto& areas = state().areas;
    // Callers asking for the same area share one object, so they see each other's changes and do
    // not overwrite them on flush.
    if (auto it = areas.find(file.string()); it != areas.end()) {
        return it->second;
    }
    auto area = core::make<Storage>(std::string(name), normalPath(localPath), file);
    // Read before the area is entered in the map: if reading throws, nothing is kept and the next
    // call tries again.
    area->data_ = AreaFile(file, fileSystem()).read();
    areas.emplace(file.string(), area);
    return area;
}

std::string Storage::text() const
{
    try {
        return core::json::stringify(data_);
    } catch (const std::invalid_argument& error) {
        throw StorageError("cannot store " + name_ + ": " + error.what());
    }
}

std::string Storage::flush(std::size_t minDiskSpace)
{
    // Made before the disk is touched, so data that has no JSON form leaves the stored file alone.
    std::string contents = text();
    if (minDiskSpace > 0) {
        std::uint64_t free = fileSystem().freeSpace(file_.parent_path());
        // Asks for the larger of the two sizes: with a minimum of 1000, contents of 4000 and 3000
        // free, it refuses. An unknown free space, given as 0, does not stop the write.
        if (free != 0 && free < std::max<std::uint64_t>(minDiskSpace, contents.size())) {
            throw StorageError("not enough disk space to store " + name_);
        }
    }
    AreaFile(file_, fileSystem()).write(contents);
    return std::string(FLUSHED);
}

void Storage::clear()
{
    // Emptied only once the files are gone, so that a clear that fails leaves the area as it was.
    AreaFile(file_, fileSystem()).remove();
    data_.asObject().clear();
}

// Builds the whole JSON text on each call, and throws like flush when the data cannot be stored.
std::size_t Storage::size() const { return text().size(); }

} // namespace runtime::io
