#pragma once
// A storage area that could not be read or written; what was stored before stays as it was.

#include "runtime/io/IOError.h"

namespace runtime::io {

class StorageError : public IOError {
public:
    using IOError::IOError;
};

} // namespace runtime::io
