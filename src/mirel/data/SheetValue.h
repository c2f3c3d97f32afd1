#pragma once
// One value of the game settings that the sheet may leave out. No default stands in for a missing
// one: asking for it is an error that names the key, so a sheet that lacks it is found at once.

#include "mirel/data/SheetError.h"

#include <optional>
#include <string>
#include <utility>

namespace mirel::data {

template <class T>
class SheetValue {
public:
    explicit SheetValue(const char* key)
        : key_(key)
    {
    }

    bool has() const { return value_.has_value(); }
    // Throws SheetError naming the key when the sheet gives no value.
    const T& get() const
    {
        if (!value_) {
            throw SheetError(std::string("setting2 has no \"") + key_ + "\"");
        }
        return *value_;
    }
    const std::optional<T>& optional() const { return value_; }
    const char* key() const { return key_; }

    void set(T value) { value_ = std::move(value); }
    void clear() { value_.reset(); }

private:
    const char* key_;
    std::optional<T> value_;
};

} // namespace mirel::data
