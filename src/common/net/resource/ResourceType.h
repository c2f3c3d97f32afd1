#pragma once
// The resource type names and the file loader that each type is fetched with; any other name, or none,
// is fetched as bytes. Names match exactly, case included.

#include "runtime/core/Object.h"
#include "tkit/net/QoLoader.h"

#include <optional>
#include <string>
#include <string_view>

namespace common::net::resource {

class ResourceType {
public:
    static constexpr std::string_view SWF = "swf";
    static constexpr std::string_view JPG = "jpg";
    static constexpr std::string_view PNG = "png";
    static constexpr std::string_view XML = "xml";
    static constexpr std::string_view CSV = "csv";
    static constexpr std::string_view JSON = "json";
    static constexpr std::string_view TXT = "txt";
    static constexpr std::string_view MP3 = "mp3";
    static constexpr std::string_view BYTE = "byte";

    // A new file loader for the type: display files and pictures, texts, sounds, or bytes.
    static runtime::core::Ref<tkit::net::QoLoader> createLoader(const std::optional<std::string>& type);
};

} // namespace common::net::resource
