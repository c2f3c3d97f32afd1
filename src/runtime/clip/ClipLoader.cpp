#include "runtime/clip/ClipLoader.h"

#include "runtime/clip/ClipError.h"
#include "runtime/clip/ClipReader.h"
#include "runtime/clip/Library.h"
#include "runtime/core/MainQueue.h"
#include "runtime/io/ErrorEvent.h"
#include "runtime/io/Paths.h"

namespace runtime::clip {

ClipLoader::ClipLoader(core::Ref<Library> library)
    : library_(library ? std::move(library) : Library::shared())
{
}

void ClipLoader::load(std::string path)
{
    path_ = std::move(path);
    error_.clear();
    loading_ = true;
    setOwnsListeners(true);
    unsigned generation = ++generation_;
    // Read between frames, on the game thread that owns the library: never inside this call.
    core::MainQueue::instance().post([self = self<ClipLoader>(), generation] { self->finish(generation); });
}

void ClipLoader::finish(unsigned generation)
{
    if (generation != generation_) {
        return; // a later load replaced this one
    }
    loading_ = false;
    io::Paths::Location location = io::Paths::resolve(path_);
    if (location.kind != io::Paths::Location::Kind::File) {
        error_ = location.kind == io::Paths::Location::Kind::Refused ? location.reason
                                                                     : "clips load from files only: " + path_;
    } else {
        try {
            ClipReader::readFile(*library_, location.file, io::Paths::contentRoot());
        } catch (const ClipError& error) {
            error_ = error.what();
        } catch (const std::exception& error) {
            // Out of memory, a file that vanished while read: still the one error event, never silence.
            error_ = path_ + ": " + error.what();
        }
    }
    // The listeners run with their receivers still owned; after them the loader owns nothing.
    if (error_.empty()) {
        dispatchEvent(core::Event(std::string(core::Event::COMPLETE)));
    } else {
        dispatchEvent(io::ErrorEvent(std::string(io::ErrorEvent::IO_ERROR), error_));
    }
    if (!loading_) {
        setOwnsListeners(false);
    }
}

} // namespace runtime::clip
