/*
 * Treats one global value as a tree of dictionaries and addresses its entries by dotted paths.
 * Writing and reading both go through parentOf, which walks to the last dictionary and builds what
 * is missing, so even a read can change the tree. hasValue walks on its own and leaves the tree
 * untouched.
 */
#include "common/center/ParaCenter.h"

#include "common/utils/global.h"
#include "runtime/core/Log.h"
#include "tkit/utils/math/MyMath.h"

namespace common::center {

using runtime::core::Dictionary;
using runtime::core::Value;

namespace {

bool missing(const Value* entry) { return !entry || entry->isNothing(); }

// Cuts at the dots: "a.b.c" gives a, b and c, and a name without a dot gives itself, so the result
// has at least one part. The parts are views into name and must not outlive it.
std::vector<std::string_view> segments(std::string_view name)
{
    std::vector<std::string_view> parts;
    std::size_t from = 0;
    for (std::size_t dot = name.find('.'); dot != std::string_view::npos; dot = name.find('.', from)) {
        parts.push_back(name.substr(from, dot - from));
        from = dot + 1;
    }
    parts.push_back(name.substr(from));
    return parts;
}

} // namespace

Dictionary& ParaCenter::parentOf(std::string_view name, std::string& last)
{
    const auto parts = segments(name);
    Dictionary* node = &utils::global().asObject();
    // Stops one short of the end: for "setting.autoSaveName" it enters setting and hands back
    // autoSaveName in last. A node that holds nothing is replaced by a dictionary, just like an
    // absent one.
    for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
        Value* entry = node->find(parts[i]);
        if (missing(entry)) {
            node->set(parts[i], Value::object());
            entry = node->find(parts[i]);
        } else if (!entry->isObject()) {
            // Reached only before anything was created, since below a new node the rest is missing
            // too; a failed path leaves the tree as it was.
            throw VariablePathError("the variable path \"" + std::string(name) + "\" runs through \"" +
                std::string(parts[i]) + "\", which holds " + entry->toString() + " and cannot hold entries");
        }
        node = &entry->asObject();
    }
    last = parts.back();
    return *node;
}

void ParaCenter::setValue(std::string_view name, const Value& value, bool traceInfo)
{
    std::string last;
    parentOf(name, last).set(last, value);
    if (traceInfo) {
        runtime::core::trace("setvalue " + std::string(name) + " " + (value.isNothing() ? "" : value.toString()));
    }
}

Value ParaCenter::getValue(std::string_view name, bool emptyAsNull)
{
    std::string last;
    Dictionary& node = parentOf(name, last);
    if (missing(node.find(last))) {
        node.set(last, emptyAsNull ? Value(nullptr) : Value(""));
    }
    return *node.find(last);
}

bool ParaCenter::hasValue(std::string_view name)
{
    const Value* entry = &utils::global();
    for (std::string_view part : segments(name)) {
        // A value in mid-path that cannot hold entries means false here, where parentOf would
        // throw.
        entry = entry->isObject() ? entry->asObject().find(part) : nullptr;
        if (missing(entry)) {
            return false;
        }
    }
    return true;
}

void ParaCenter::loadXMLListValue(const std::vector<const runtime::core::XmlElement*>& list)
{
    // Null elements are skipped. A name that occurs twice keeps the later value, and a path that
    // throws ends the loop with the earlier entries already stored.
    for (const runtime::core::XmlElement* para : list) {
        if (para) {
            setValue(para->attribute("name").value_or(""), para->attribute("value").value_or(""), true);
        }
    }
}

std::string ParaCenter::replaceVars(std::string_view text) { return tkit::utils::math::MyMath::checkStringVar(text); }

} // namespace common::center
