#pragma once
// Loads a .clip file and what it includes into a library: what the resource type "swf" loads. It sends
// "complete", or "ioError" (io::ErrorEvent, its text "file:line: cause"), always between frames and
// never inside the call; while it loads, it keeps itself and its listeners' receivers alive.

#include "runtime/core/EventDispatcher.h"

#include <string>

namespace runtime::clip {

class Library;

class ClipLoader : public core::EventDispatcher {
public:
    // Loads into the shared library unless given another.
    explicit ClipLoader(core::Ref<Library> library = nullptr);

    // A path inside the content folder (relative to it, or absolute).
    void load(std::string path);
    const core::Ref<Library>& library() const { return library_; }
    bool isLoading() const { return loading_; }
    // The text of the last failure; empty after a load that succeeded.
    const std::string& errorText() const { return error_; }

private:
    void finish(unsigned generation);

    core::Ref<Library> library_;
    std::string path_;
    std::string error_;
    bool loading_ = false;
    unsigned generation_ = 0;
};

} // namespace runtime::clip
