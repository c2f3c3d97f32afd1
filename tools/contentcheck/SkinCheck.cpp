/*
 * Holds the symbols of a library against the registered fields of the game classes they skin.
 * run() first indexes the game's classes by the last part of their names, then picks a class for
 * each symbol that can hold children and passes both to check(). That method looks for a child for
 * each reference field and calls itself for a placed child whose field is of a game class.
 */
#include "SkinCheck.h"

#include "runtime/clip/Library.h"
#include "runtime/core/Registry.h"

#include <algorithm>
#include <cctype>
#include <fmt/format.h>
#include <map>

namespace contentcheck {

using runtime::clip::ChildDef;
using runtime::clip::Symbol;
using runtime::core::Registry;

namespace {

// tolower() is undefined for a negative char, hence the unsigned parameter.
std::string lowered(std::string_view text)
{
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

std::string lastPart(std::string_view name)
{
    const auto dot = name.rfind('.');
    return std::string(dot == std::string_view::npos ? name : name.substr(dot + 1));
}

// The child of that name on any frame or in any state of the symbol.
const ChildDef* childNamed(const Symbol& symbol, const std::string& name)
{
    auto named = [&](const ChildDef& child) { return child.name == name; };
    if (auto found = std::find_if(symbol.children.begin(), symbol.children.end(), named);
        found != symbol.children.end()) {
        return &*found;
    }
    // Frames are searched before states, and the first match wins. The pointer leads into the
    // symbol and is good only while that lives.
    for (const auto& state : symbol.states) {
        if (auto found = std::find_if(state.begin(), state.end(), named); found != state.end()) {
            return &*found;
        }
    }
    return nullptr;
}

} // namespace

SkinCheck::SkinCheck(const runtime::clip::Library& library, std::vector<std::string> packages, Fault fault)
    : library_(library)
    , packages_(std::move(packages))
    , fault_(std::move(fault))
{
}

bool SkinCheck::isGameClass(const std::string& className) const
{
    // A plain text prefix: "pack" also matches "packer.Box", while "pack." does not.
    return std::any_of(
        packages_.begin(), packages_.end(), [&](const std::string& package) { return className.starts_with(package); });
}

void SkinCheck::run()
{
    std::map<std::string, std::string> byLastPart;
    for (const std::string& className : Registry::names()) {
        if (isGameClass(className)) {
            // emplace keeps the first entry, so of two classes with the same last part the one
            // names() gives first is used.
            byLastPart.emplace(lowered(lastPart(className)), className);
        }
    }
    for (const std::string& name : library_.names()) {
        auto symbol = library_.find(name);
        if (symbol->kind != Symbol::Kind::Sprite && symbol->kind != Symbol::Kind::Clip &&
            symbol->kind != Symbol::Kind::Button) {
            continue;
        }
        std::string className;
        // A declared class goes before the name, but only if it is the game's; otherwise the name
        // still decides.
        if (symbol->hasClass && isGameClass(Registry::normalize(symbol->registeredClass()))) {
            className = Registry::normalize(symbol->registeredClass());
        } else if (auto found = byLastPart.find(lowered(lastPart(name))); found != byLastPart.end()) {
            className = found->second;
        }
        if (!className.empty()) {
            check(*symbol, className, "'" + name + "'");
        }
    }
}

void SkinCheck::check(const Symbol& symbol, const std::string& className, const std::string& path)
{
    const runtime::core::FieldList* fields = Registry::fields(className);
    if (fields == nullptr) {
        return;
    }
    // Counted per visit: a symbol placed under two such fields counts twice, and once more if
    // run() matches it by itself.
    ++skins_;
    for (const runtime::core::Field& field : *fields) {
        if (!field.isReference()) {
            continue;
        }
        const ChildDef* child = childNamed(symbol, field.name);
        if (child == nullptr) {
            fault_(symbol.file, symbol.line,
                fmt::format("{} has no child '{}', which {} binds", path, field.name, className));
            continue;
        }
        const std::string fieldClass = Registry::nameOf(field.objectType);
        if (child->kind != ChildDef::Kind::Place || !isGameClass(fieldClass)) {
            continue;
        }
        if (auto placed = library_.find(child->symbol)) {
            // The field's type decides the class here, whatever the placed symbol is called. The
            // path grows with each level, as in "'B' (as b of 'A')".
            check(*placed, fieldClass, fmt::format("'{}' (as {} of {})", child->symbol, field.name, path));
        }
    }
}

} // namespace contentcheck
