#pragma once
// Values kept by key in named local storage areas that outlive the run, and the application's own
// automatic area, named once at start-up.

#include "runtime/core/Value.h"

#include <optional>
#include <string>
#include <string_view>

namespace tkit::utils {

class Saver {
public:
    // The automatic area's name: none until setGlobalSite has run.
    static inline std::optional<std::string> GLOBAL_SITE;
    static constexpr std::string_view GLOBAL_PATH = "/";
    // The variable that names the automatic area when setGlobalSite is given no name.
    static constexpr std::string_view AUTO_SAVE_NAME = "setting.autoSaveName";

    // Without a name, the variable AUTO_SAVE_NAME serves; when that is unset the area has no name.
    static void setGlobalSite(std::optional<std::string> value = std::nullopt);

    // Stores a copy of the value under the key and writes the area to disk at once, asking for
    // TkitSetting::maxLocalSpace bytes. The storage's errors reach the caller.
    static void save(std::string_view site, std::string_view name, const runtime::core::Value& data,
        std::string_view path = GLOBAL_PATH);
    // A copy of the value under the key; null when there is none or the area cannot be opened.
    static runtime::core::Value get(std::string_view site, std::string_view name, std::string_view path = GLOBAL_PATH);
    // Clears the whole area: every key, and its stored copy.
    static void remove(std::string_view site, std::string_view path = GLOBAL_PATH);

    // The same in the automatic area. saveAuto and removeAuto throw std::logic_error while it has no
    // name; getAuto then gives null.
    static void saveAuto(std::string_view name, const runtime::core::Value& data);
    static runtime::core::Value getAuto(std::string_view name);
    // Clears the whole automatic area, not only the key.
    static void removeAuto(std::string_view name);

private:
    static const std::string& autoSite();
};

} // namespace tkit::utils
