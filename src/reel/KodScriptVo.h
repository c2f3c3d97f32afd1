#pragma once
// One story script: its name, its command list as decoded from the script file, whether it plays over
// what lies behind the stage, the pictures and sounds it needs, and its dialogue lines for the story log.

#include "common/net/resource/ResourceLoader.h"
#include "runtime/core/Object.h"
#include "runtime/core/Value.h"

#include <string>
#include <vector>

namespace reel {

class KodScriptVo : public runtime::core::Object {
public:
    using ResourceList = common::net::resource::ResourceLoader::ResourceList;

    struct DialogLine {
        std::string name;
        std::string text;
        bool operator==(const DialogLine&) const = default;
    };

    explicit KodScriptVo(std::string scriptName = "");

    std::string name;
    // Commands {"key": name, "para": {...}}; empty until the script file is decoded.
    runtime::core::Array exps;
    bool transparent = false;

    // A record for every picture and sound the commands name ("img", then "snd", of each command in
    // order), each name once. A name missing from the file list is left out with an error line.
    ResourceList getResources() const;
    // One line per "text" command: its speaker and its text without bracketed tags.
    std::vector<DialogLine> getDialogList() const;
};

} // namespace reel
