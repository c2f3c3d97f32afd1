#pragma once
// A point in time as milliseconds since 1970-01-01 00:00 UTC: the date kind of serialized graphs.

#include "runtime/core/Object.h"

namespace tkit::data {

class Date : public runtime::core::Object {
public:
    explicit Date(double time = 0)
        : _time(time)
    {
    }

    double getTime() const { return _time; }
    void setTime(double time) { _time = time; }

private:
    double _time;
};

} // namespace tkit::data
