/*
 * Implements the ordered dictionary and the reads, comparison and copying of dynamic values. The
 * dictionary keeps its entries in a vector, for their order, and maps each key to its position
 * there; both must change together. Const reads that find nothing return one shared undefined
 * value, and loose conversions go to the convert functions.
 */
#include "runtime/core/Value.h"

#include "runtime/core/Convert.h"

#include <stdexcept>

namespace runtime::core {

namespace {
const Value kUndefined;
} // namespace

bool Dictionary::has(std::string_view key) const { return index_.find(std::string(key)) != index_.end(); }

const Value* Dictionary::find(std::string_view key) const
{
    auto it = index_.find(std::string(key));
    return it == index_.end() ? nullptr : &items_[it->second].second;
}

Value* Dictionary::find(std::string_view key)
{
    auto it = index_.find(std::string(key));
    return it == index_.end() ? nullptr : &items_[it->second].second;
}

const Value& Dictionary::get(std::string_view key) const
{
    const Value* value = find(key);
    return value == nullptr ? kUndefined : *value;
}

// The reference points into the items vector, so adding or erasing a key can invalidate it.
Value& Dictionary::operator[](std::string_view key)
{
    if (Value* value = find(key)) {
        return *value;
    }
    // The size before the append is the new item's position: a third key gets 2.
    index_.emplace(std::string(key), items_.size());
    items_.emplace_back(std::string(key), Value());
    return items_.back().second;
}

// The value arrives as its own copy, so it may come from this same dictionary even if adding the
// key moves the items. An existing key keeps its place.
void Dictionary::set(std::string_view key, Value value) { (*this)[key] = std::move(value); }

bool Dictionary::erase(std::string_view key)
{
    auto it = index_.find(std::string(key));
    if (it == index_.end()) {
        return false;
    }
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(it->second));
    // Erasing the first of three keys shifts the others from 1 and 2 to 0 and 1, so their stored
    // positions must be rebuilt. Each erase therefore costs time in proportion to the size.
    reindex();
    return true;
}

void Dictionary::clear()
{
    items_.clear();
    index_.clear();
}

std::vector<std::string> Dictionary::keys() const
{
    std::vector<std::string> result;
    result.reserve(items_.size());
    for (const auto& item : items_) {
        result.push_back(item.first);
    }
    return result;
}

void Dictionary::reindex()
{
    index_.clear();
    for (std::size_t i = 0; i < items_.size(); ++i) {
        index_.emplace(items_[i].first, i);
    }
}

bool Value::toBoolean() const { return convert::toBoolean(*this); }
double Value::toNumber() const { return convert::toNumber(*this); }
std::int32_t Value::toInt() const { return convert::toInt32(toNumber()); }
std::uint32_t Value::toUint() const { return convert::toUint32(toNumber()); }
std::string Value::toString() const { return convert::toString(*this); }

const Value& Value::operator[](std::string_view key) const { return isObject() ? asObject().get(key) : kUndefined; }

// Overload choice follows constness: even a plain read through a non-const value adds a missing
// key.
Value& Value::operator[](std::string_view key)
{
    if (!isObject()) {
        throw std::invalid_argument("member access on a value that is not an object");
    }
    return asObject()[key];
}

const Value& Value::operator[](std::size_t index) const
{
    if (!isArray() || index >= asArray().size()) {
        return kUndefined;
    }
    return asArray()[index];
}

bool Value::has(std::string_view key) const { return isObject() && asObject().has(key); }

std::size_t Value::size() const
{
    if (isArray()) {
        return asArray().size();
    }
    if (isObject()) {
        return asObject().size();
    }
    return 0;
}

// The variant compares the held type first, then the content. Value(1) equals Value(1.0), as both
// hold a double, but NaN differs from itself and two separately made empty arrays are unequal.
bool Value::operator==(const Value& other) const { return data_ == other.data_; }

Value Value::deepCopy() const
{
    if (isArray()) {
        Array copy;
        copy.reserve(asArray().size());
        for (const Value& item : asArray()) {
            copy.push_back(item.deepCopy());
        }
        return Value(std::move(copy));
    }
    if (isObject()) {
        Dictionary copy;
        for (const auto& [key, item] : asObject()) {
            // An array reached through two keys becomes two independent copies.
            copy.set(key, item.deepCopy());
        }
        return Value(std::move(copy));
    }
    return *this;
}

} // namespace runtime::core
