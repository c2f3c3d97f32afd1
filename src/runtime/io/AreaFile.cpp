/*
 * Keeps one JSON object under three names: the file, its previous copy and a temporary one. read()
 * classifies the file through readObject(), sets it aside when damaged, and then tries the
 * previous copy. write() completes the temporary file before it touches the other two. FileSystem
 * calls return errno values, which fail() turns into StorageError. All writes share one temporary
 * name, so two writes to an area must not overlap.
 */
#include "runtime/io/AreaFile.h"

#include "runtime/core/Clock.h"
#include "runtime/core/Json.h"
#include "runtime/core/Log.h"
#include "runtime/io/StorageError.h"

#include <cerrno>
#include <cstring>

namespace runtime::io {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kPreviousSuffix = ".prev";
constexpr std::string_view kTemporarySuffix = ".tmp";
constexpr std::string_view kDamagedSuffix = ".damaged-";
constexpr int kMaxDamagedNames = 100;

fs::path withSuffix(const fs::path& file, std::string_view suffix)
{
    fs::path result = file;
    result += std::string(suffix);
    return result;
}

} // namespace

AreaFile::AreaFile(fs::path file, FileSystem& fileSystem)
    : file_(std::move(file))
    , fs_(fileSystem)
{
}

fs::path AreaFile::previous() const { return withSuffix(file_, kPreviousSuffix); }
fs::path AreaFile::temporary() const { return withSuffix(file_, kTemporarySuffix); }

void AreaFile::fail(std::string_view step, int error)
{
    throw StorageError("cannot " + std::string(step) + " " + file_.string() + ": " + std::strerror(error));
}

// Assigns `object` only on Good, so a missing or damaged file leaves the caller's value alone.
// Text that parses but is no object, such as `[1]`, counts as Damaged. An error other than ENOENT
// throws instead, because a file that cannot be read may still be intact.
AreaFile::Reading AreaFile::readObject(const fs::path& file, core::Value& object)
{
    std::string text;
    int error = fs_.readFile(file, text);
    if (error == ENOENT) {
        return Reading::Missing;
    }
    if (error != 0) {
        fail("read", error);
    }
    try {
        core::Value value = core::json::parse(text);
        if (value.isObject()) {
            object = value;
            return Reading::Good;
        }
    } catch (const core::json::ParseError&) {
        // damaged, as is anything but an object
    }
    return Reading::Damaged;
}

void AreaFile::setAside(const fs::path& file)
{
    std::string stamp = std::to_string(static_cast<long long>(core::Clock::wallSeconds()));
    for (int n = 0; n < kMaxDamagedNames; ++n) {
        // For `a.json` at second 1700000000 the names tried are `a.json.damaged-1700000000`, then
        // the same with `-1`, `-2` and so on, so a file set aside earlier is not overwritten.
        fs::path aside = withSuffix(file, std::string(kDamagedSuffix) + stamp + (n > 0 ? "-" + std::to_string(n) : ""));
        if (fs_.exists(aside)) {
            continue;
        }
        if (int error = fs_.rename(file, aside); error != 0) {
            core::Log::warning("storage: cannot set aside the damaged {}: {}", file.string(), std::strerror(error));
        } else {
            core::Log::warning("storage: {} was damaged and is kept as {}", file.string(), aside.string());
        }
        return;
    }
}

core::Value AreaFile::read()
{
    core::Value object;
    Reading main = readObject(file_, object);
    if (main == Reading::Good) {
        return object;
    }
    // A missing file is no damage: a write cut off after moving the file aside leaves only the
    // previous copy, which is read next.
    if (main == Reading::Damaged) {
        setAside(file_);
    }
    Reading copy = readObject(previous(), object);
    if (copy == Reading::Good) {
        core::Log::warning("storage: {} serves from its previous copy", file_.string());
        return object;
    }
    if (copy == Reading::Damaged) {
        setAside(previous());
    }
    return core::Value::object();
}

void AreaFile::removeIfThere(const fs::path& file, std::string_view what)
{
    if (int error = fs_.remove(file); error != 0 && error != ENOENT) {
        fail(what, error);
    }
}

void AreaFile::write(std::string_view text)
{
    const fs::path folder = file_.parent_path();
    const fs::path temporaryFile = temporary();
    if (int error = fs_.makeFolders(folder); error != 0) {
        fail("make the folder of", error);
    }
    int fd = -1;
    if (int error = fs_.openForWrite(temporaryFile, fd); error != 0) {
        fail("create the new copy of", error);
    }
    // Drops the temporary file, ignoring any error from that, and throws the error that stopped
    // the write. It does not return, so no step after a failed one runs.
    auto abandon = [&](std::string_view step, int error) {
        fs_.remove(temporaryFile);
        fail(step, error);
    };
    if (int error = fs_.write(fd, text); error != 0) {
        fs_.close(fd);
        abandon("write", error);
    }
    // The data must be on disk before the rename gives it the real name; otherwise a power cut
    // could leave that name on an empty or partial file.
    if (int error = fs_.sync(fd); error != 0) {
        fs_.close(fd);
        abandon("sync", error);
    }
    if (int error = fs_.close(fd); error != 0) {
        abandon("close", error);
    }

    // The old file becomes the previous copy. A second name for it keeps the file itself in place until
    // the rename below replaces it in one step; where links are not supported it moves aside first.
    bool movedAside = false;
    // With no current file, as after read() set a damaged one aside, the previous copy stays
    // untouched and remains the fallback.
    if (fs_.exists(file_)) {
        if (int error = fs_.remove(previous()); error != 0 && error != ENOENT) {
            abandon("replace the previous copy of", error);
        }
        if (fs_.link(file_, previous()) != 0) {
            if (int error = fs_.rename(file_, previous()); error != 0) {
                abandon("keep the previous copy of", error);
            }
            movedAside = true;
        }
    }
    if (int error = fs_.rename(temporaryFile, file_); error != 0) {
        if (movedAside) {
            fs_.rename(previous(), file_);
        }
        abandon("replace", error);
    }
    // The new file is already in place here, so a failure is thrown without abandon(): there is no
    // temporary file left to remove.
    if (int error = fs_.syncFolder(folder); error != 0) {
        fail("sync the folder of", error);
    }
}

void AreaFile::remove()
{
    // The previous copy goes first: cut off halfway, the area still reads as before, not as older.
    removeIfThere(previous(), "delete the previous copy of");
    removeIfThere(file_, "delete");
    removeIfThere(temporary(), "delete the new copy of");
    // ENOENT means the folder is not there, so there is nothing to sync.
    if (int error = fs_.syncFolder(file_.parent_path()); error != 0 && error != ENOENT) {
        fail("sync the folder of", error);
    }
}

} // namespace runtime::io
