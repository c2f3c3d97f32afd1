#pragma once
// A table whose keys may be any values: texts, numbers and Booleans by value, lists, objects and program
// objects by identity. Entries keep the order in which their keys were first set.

#include "runtime/core/Object.h"
#include "runtime/core/Value.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace tkit::data {

class Dictionary : public runtime::core::Object {
public:
    using Entry = std::pair<runtime::core::Value, runtime::core::Value>;

    // The value under key, or undefined.
    const runtime::core::Value& get(const runtime::core::Value& key) const;
    void set(const runtime::core::Value& key, runtime::core::Value value);
    bool has(const runtime::core::Value& key) const;
    bool remove(const runtime::core::Value& key);
    void clear() { _entries.clear(); }

    std::size_t size() const { return _entries.size(); }
    const std::vector<Entry>& entries() const { return _entries; }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

private:
    std::vector<Entry>::const_iterator find(const runtime::core::Value& key) const;

    std::vector<Entry> _entries;
};

} // namespace tkit::data
