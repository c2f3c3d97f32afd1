#pragma once
// Where a transfer may read: relative paths resolve against the content folder and may never lead out
// of it; absolute paths and file:// addresses are allowed only inside the content or the data folder.

#include <filesystem>
#include <string>
#include <string_view>

namespace runtime::io {

class Paths {
public:
    struct Location {
        enum class Kind { File, Http, Refused };
        Kind kind = Kind::Refused;
        std::filesystem::path file; // File: the path with its links resolved, to be opened as it is
        std::string url;            // Http: the address as given
        std::string reason;         // Refused: why
    };

    // The folder of the game's content; the working folder until the host sets one.
    static void setContentRoot(const std::filesystem::path& folder);
    static std::filesystem::path contentRoot();
    // The folder of saved data (set through Storage); empty while unset.
    static void setDataFolder(const std::filesystem::path& folder);
    static std::filesystem::path dataFolder();

    static Location resolve(std::string_view url);
    // True when `path` lies inside `folder` (or is it); both are compared as they are.
    static bool inside(const std::filesystem::path& path, const std::filesystem::path& folder);
};

} // namespace runtime::io
