#pragma once
// Reads, writes and tests the variable tree by dotted paths ("setting.autoSaveName"), fills it from the
// configuration document's settings and replaces braced variable names in texts.

#include "runtime/core/Value.h"
#include "runtime/core/XmlElement.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace common::center {

// A path that runs through a text, number or other value that cannot hold entries.
class VariablePathError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

class ParaCenter {
public:
    // Stores the value, creating the missing nodes on the way; with traceInfo a debug line
    // "setvalue <path> <value>".
    static void setValue(std::string_view name, const runtime::core::Value& value, bool traceInfo = true);
    // The value at the path; what is missing is created on the way, and a missing last entry becomes the
    // empty text (null with emptyAsNull), which is returned.
    static runtime::core::Value getValue(std::string_view name, bool emptyAsNull = false);
    // Whether every entry of the path is there and holds something; creates nothing.
    static bool hasValue(std::string_view name);
    // Each element's "name" attribute as the path and its "value" attribute as the text, in order.
    static void loadXMLListValue(const std::vector<const runtime::core::XmlElement*>& list);
    // Every braced variable name replaced by its value's text.
    static std::string replaceVars(std::string_view text);

private:
    // The node that holds the last segment of the path, with the missing nodes created.
    static runtime::core::Dictionary& parentOf(std::string_view name, std::string& last);
};

} // namespace common::center
