/*
 * A table searched linearly over a vector of pairs: each keyed operation goes through find, so its
 * cost grows with the number of entries.
 */
#include "tkit/data/Dictionary.h"

#include <algorithm>

namespace tkit::data {

using runtime::core::Value;

std::vector<Dictionary::Entry>::const_iterator Dictionary::find(const Value& key) const
{
    return std::find_if(_entries.begin(), _entries.end(), [&](const Entry& entry) { return entry.first == key; });
}

const Value& Dictionary::get(const Value& key) const
{
    // One lasting undefined value lets a miss return a reference like a hit does.
    static const Value kNone;
    auto it = find(key);
    return it == _entries.end() ? kNone : it->second;
}

void Dictionary::set(const Value& key, Value value)
{
    auto it = find(key);
    if (it == _entries.end()) {
        _entries.emplace_back(key, std::move(value));
    } else {
        // find gives a const iterator, so its offset is used to reach the writable entry; the key
        // keeps its place in the order.
        _entries[static_cast<std::size_t>(it - _entries.begin())].second = std::move(value);
    }
}

bool Dictionary::has(const Value& key) const { return find(key) != _entries.end(); }

bool Dictionary::remove(const Value& key)
{
    auto it = find(key);
    if (it == _entries.end()) {
        return false;
    }
    _entries.erase(it);
    return true;
}

} // namespace tkit::data
