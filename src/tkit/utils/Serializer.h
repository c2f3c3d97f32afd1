#pragma once
// Object graphs to a tree of plain values that keeps every class by name and every shared object by an
// id, and back; the qualified class-name helpers; and a few Base64 text helpers.

#include "runtime/core/Fields.h"
#include "runtime/core/Object.h"
#include "runtime/core/Value.h"
#include "tkit/utils/ClassInfo.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tkit::utils {

class Serializer {
public:
    static constexpr std::string_view CLASS_NAME = "___className";
    static constexpr std::string_view ID = "___id";
    static constexpr std::string_view ID_REF = "___idRef";
    static constexpr std::string_view PROPERTIES_ORDER = "___propertiesOrder";
    static constexpr std::string_view VALUE = "___value";
    // The name the identity-keyed dictionary is written under.
    static constexpr std::string_view DICTIONARY_CLASS = "net.tesmo.tkit.data.Dictionary";
    // Graphs nested deeper than this are refused rather than walked.
    static constexpr std::size_t kMaxDepth = 1000;

    // Throw std::invalid_argument for a graph nested deeper than kMaxDepth; toOriginalObject also
    // throws ClassNotFoundError for a class name that names no class, std::invalid_argument for a value
    // that does not fit its field or is no node at all, and XmlElement::ParseError for bad markup.
    static runtime::core::Value toSerializableObject(const runtime::core::Value& obj);
    static runtime::core::Value toOriginalObject(const runtime::core::Value& obj);
    static runtime::core::Value clone(const runtime::core::Value& target);

    // "int" or "Number", "String", "Boolean", "null", "void", "Date", "Array", "Object", "XML",
    // "XMLList", "Vector.<…>", DICTIONARY_CLASS, or the dotted qualified name of a program class.
    static std::string getNameClass(const runtime::core::Value& o);
    // Throws ClassNotFoundError when no class has the (cleaned) name.
    static ClassInfo getClassByName(std::string_view className);
    static ClassInfo getClassByObject(const runtime::core::Ref<runtime::core::Object>& o);
    // "::" becomes ".", the runtime's prefix of typed vectors goes, and nothing becomes "Object".
    static std::string clearClassName(std::string_view className);

    // Sets a public field of a registered class by name; false when the class lists no such field.
    // Throws std::invalid_argument, naming the field, for a value that does not fit it.
    static bool setField(runtime::core::Object& object, std::string_view name, const runtime::core::Value& value);

    // Throws std::invalid_argument with "null isn't a legal utils.serialization candidate" for nothing.
    static std::string base64EncodeObject(const runtime::core::Value& value);
    // Throws runtime::io::IOError for bytes that hold no value.
    static runtime::core::Value base64DecodeObject(std::string_view value);
    static std::string base64EncodeString(std::string_view string);
    static std::string base64DecodeString(std::string_view string);
    // Base64 of the zlib-compressed UTF-8 bytes; decompress throws runtime::io::IOError on bad data.
    static std::string compress(std::string_view str);
    static std::string decompress(std::string_view str);

private:
    static runtime::core::Value write(const runtime::core::Value& value, std::size_t depth);
    static runtime::core::Value writeItems(const runtime::core::Array& items, std::size_t depth);
    static runtime::core::Value read(const runtime::core::Value& node, std::size_t depth);
    static void checkDepth(std::size_t depth);
    static void reset();
    // Numbers, texts, Booleans and nothing: written and read as they are.
    static bool isPlainScalar(const runtime::core::Value& value);

    // Object identity to its id while writing; id to the rebuilt object while reading.
    static inline std::unordered_map<const void*, std::string> _writeTable;
    // The values entered in the write table, held so that none is freed while the call runs: a list
    // made afresh for one field could otherwise take the address of another field's and be written as a
    // reference to it.
    static inline std::vector<runtime::core::Value> _written;
    static inline std::unordered_map<std::string, runtime::core::Value> _readTable;
    static inline int _count = 0;
};

} // namespace tkit::utils
