#pragma once
// The error of a read, write or decode that failed on data or a device (not a programming fault).

#include <stdexcept>
#include <string>

namespace runtime::io {

class IOError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace runtime::io
