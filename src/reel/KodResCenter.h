#pragma once
// Turns a script name into a ready script: finds its file through the file list, loads and decodes it
// unless the text store holds it already, loads every picture and sound its commands name, and tells the
// caller of progress and completion. It also hands the stage its pictures and sounds by name.

#include "common/net/resource/ResourceLoader.h"
#include "runtime/core/Value.h"
#include "runtime/display/Bitmap.h"
#include "tkit/sound/QoSound.h"
#include "tkit/utils/core/Singleton.h"

#include <map>
#include <string>
#include <string_view>

namespace reel {

class KodResCenter : public tkit::utils::core::Singleton {
public:
    using ResourceLoader = common::net::resource::ResourceLoader;
    using Handler = ResourceLoader::Handler;

    // One entry of the file list.
    struct FileEntry {
        // The file's name in scripts, which is also the base name of its source.
        std::string name;
        // The path after the project's prefix.
        std::string src;
        // For a script, its "transparent" flag.
        runtime::core::Value para;
    };

    static Ref<KodResCenter> makeIns() { return getInstanceOrCreate<KodResCenter>(); }

    // The file list by name, filled at engine start-up.
    std::map<std::string, FileEntry, std::less<>> files;
    // The loader of the preparation's current step: the script file's, then that of its pictures and
    // sounds, which stays until the next preparation.
    Ref<ResourceLoader> curLoader;
    // False from the start of a preparation until its last file is loaded.
    bool prepared = false;
    // Those of the current preparation, kept until it completes or fails.
    Handler onComplete;
    Handler onProgress;

    // The project's prefix and the file's source. Throws std::invalid_argument for a name the file list
    // does not hold.
    std::string getFileSrc(std::string_view name) const;
    // A new smoothed bitmap over the picture of the name; empty when none is loaded under it.
    Ref<runtime::display::Bitmap> getImg(std::string_view name) const;
    // A new sound over the sound of the name; fails when there is no such sound.
    Ref<tkit::sound::QoSound> getSound(const std::string& name) const;

    // Makes a new script of the name the engine's script and prepares it; onComplete runs once it and
    // everything it names are loaded, onProgress on every progress report of the pictures and sounds.
    // A script missing from the file list, or a file that cannot be loaded or read, ends the
    // preparation with an error line that names it; onComplete then never runs.
    void prepareScript(const std::string& name, Handler onComplete, Handler onProgress = nullptr);
    // Takes the pictures and sounds of the last preparation out of the stores and forgets their loader.
    void removeStageResources();

private:
    // The steps of a preparation; each does nothing once a newer preparation has begun.
    void readScript(unsigned preparation);
    void loadResources(unsigned preparation);
    void resourcesLoaded(unsigned preparation);
    void progressed(unsigned preparation);
    // Writes the error line, and ends the preparation when it is still the current one.
    void failed(unsigned preparation, const std::string& what);
    // Names the first file of the list that is not loaded, the one that failed.
    ResourceLoader::ErrorHandler failureOf(unsigned preparation, const ResourceLoader::ResourceList& list);

    // Counts the preparations begun, so that the steps of a replaced one are ignored.
    unsigned preparation_ = 0;
    Ref<ResourceLoader> resourceLoader_;
};

} // namespace reel
