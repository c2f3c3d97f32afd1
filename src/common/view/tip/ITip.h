#pragma once
// What the tip driver asks of a tip: to take the data it shows, to drop it, and its size for placement.

#include "runtime/core/Value.h"

namespace common::view::tip {

class ITip {
public:
    virtual ~ITip() = default;

    virtual void importData(const runtime::core::Value& data) = 0;
    virtual void resetData() = 0;
    virtual double tipWidth() const = 0;
    virtual double tipHeight() const = 0;
};

} // namespace common::view::tip
