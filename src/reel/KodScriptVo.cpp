/*
 * Holds a decoded command list and derives two things from it without changing it: the records of
 * the files to load, and the dialogue lines with their tags removed. Both walk the commands in
 * order and read a missing parameter as empty text. The file list must be filled before the
 * records are asked for.
 */
#include "reel/KodScriptVo.h"

#include "reel/KodResCenter.h"
#include "runtime/core/Log.h"

#include <algorithm>
#include <string_view>

namespace reel {

using common::net::resource::ResourceVo;
using runtime::core::make;
using runtime::core::Value;

namespace {

// A parameter as text; a missing one is the empty text.
std::string textOf(const Value& value) { return value.isNothing() ? std::string() : value.toString(); }

// The text with every "[" and the nearest "]" after it on the same line taken out, with what lies
// between; braced variables stay.
std::string withoutTags(std::string_view text)
{
    std::string plain;
    plain.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        if (text[at] == '[') {
            // The search stops at a line end, so a "[" left open on its line stays as text. Tags
            // do not nest: "[[a]b]" loses "[[a]" and leaves "b]".
            std::size_t close = text.find_first_of("]\n", at + 1);
            if (close != std::string_view::npos && text[close] == ']') {
                at = close + 1;
                continue;
            }
        }
        plain += text[at];
        ++at;
    }
    return plain;
}

} // namespace

KodScriptVo::KodScriptVo(std::string scriptName)
    : name(std::move(scriptName))
{
}

KodScriptVo::ResourceList KodScriptVo::getResources() const
{
    std::vector<std::string> names;
    for (const Value& exp : exps) {
        const Value& para = exp["para"];
        for (const char* key : {"img", "snd"}) {
            std::string file = textOf(para[key]);
            // A linear search instead of a set keeps the names in the order of first use, which is
            // the order of the records.
            if (!file.empty() && std::find(names.begin(), names.end(), file) == names.end()) {
                names.push_back(std::move(file));
            }
        }
    }
    auto center = KodResCenter::makeIns();
    ResourceList list;
    for (const std::string& file : names) {
        // Checked here because getFileSrc throws for an unlisted name, which would lose the whole
        // list over one file.
        if (!center->files.contains(file)) {
            runtime::core::Log::error("story file {} of script {} is not in the file list", file, name);
            continue;
        }
        list.push_back(make<ResourceVo>(center->getFileSrc(file)));
    }
    return list;
}

std::vector<KodScriptVo::DialogLine> KodScriptVo::getDialogList() const
{
    std::vector<DialogLine> lines;
    for (const Value& exp : exps) {
        // The kind is tested before asString, so a command without a text key is passed over.
        if (exp["key"].isString() && exp["key"].asString() == "text") {
            const Value& para = exp["para"];
            lines.push_back({textOf(para["charaName"]), withoutTags(textOf(para["text"]))});
        }
    }
    return lines;
}

} // namespace reel
