#pragma once
// A record with a plain-object form: maps, lists, texts, numbers and Booleans.

#include "runtime/core/Value.h"

namespace tkit::interfaces {

class ISerial {
public:
    virtual ~ISerial() = default;
    virtual runtime::core::Value toObject() const = 0;
    virtual void readObject(const runtime::core::Value& object) = 0;
};

} // namespace tkit::interfaces
