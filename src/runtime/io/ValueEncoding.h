#pragma once
// The binary form of dynamic values kept in byte buffers: one tag byte per value, then its payload, so
// that a reader needs nothing but the bytes to get back exactly the tree that was written.

#include "runtime/core/Value.h"

namespace runtime::io {

class ByteArray;

class ValueEncoding {
public:
    static void write(ByteArray& out, const core::Value& value);
    static core::Value read(ByteArray& in);
};

} // namespace runtime::io
