#pragma once
// The base of saved records: a record turns into a plain-data form in which every record is tagged with
// its class name, and is rebuilt from it.

#include "runtime/core/Fields.h"
#include "runtime/core/Object.h"
#include "runtime/core/Registry.h"
#include "runtime/core/Value.h"
#include "tkit/interfaces/ISerial.h"

#include <concepts>
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_set>

namespace common::utils {

class QoObject : public runtime::core::Object, public tkit::interfaces::ISerial {
public:
    static constexpr std::string_view CLASS_TYPE_NAME = "___classTypeName";
    // Forms nested deeper than this are refused rather than walked.
    static constexpr std::size_t kMaxDepth = 1000;

    // The record's dotted qualified class name; set by toObject, and read back like any other field.
    mutable std::string ___classTypeName;

    // One entry per public field, each in its saved form. Throws std::invalid_argument for a record that
    // leads back to itself, std::logic_error for a class that was never registered.
    runtime::core::Value toObject() const override;
    // Sets each public field the form names to the rebuilt value; other keys are ignored. Throws
    // ClassNotFoundError for a class tag that names no record class, and std::invalid_argument, naming
    // the field, for a value that does not fit its field; the record then stays partly filled.
    void readObject(const runtime::core::Value& obj) override;

    // The saved form of any value: records and other ISerial objects by toObject, lists and keyed
    // objects member by member, numbers, texts, Booleans and nothing as they are, anything else null.
    static runtime::core::Value toQoObj(const runtime::core::Value& o);
    static runtime::core::Value readQoObj(const runtime::core::Value& o);

    // Registers a record class under its qualified name: only such classes are rebuilt from a class tag.
    template <std::derived_from<QoObject> T>
    static void registerRecord(std::string_view qualifiedName)
    {
        runtime::core::Registry::add<T>(qualifiedName);
        recordNames().insert(runtime::core::Registry::normalize(qualifiedName));
    }
    static bool isRecordClass(std::string_view className);

    BOOST_DESCRIBE_CLASS(QoObject, (), (___classTypeName), (), ())

private:
    static std::unordered_set<std::string>& recordNames();
};

} // namespace common::utils
