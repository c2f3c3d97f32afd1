#pragma once
// The store of byte buffers: every type without a store of its own ends here.

#include "common/manager/BaseResourceManager.h"
#include "runtime/io/ByteArray.h"

namespace common::manager {

class ByteManager : public BaseResourceManager {
public:
    // The stored buffer; null when it is missing or no byte buffer.
    runtime::core::Ref<runtime::io::ByteArray> getBytes(std::string_view id) const
    {
        return getData(id).as<runtime::io::ByteArray>();
    }

protected:
    std::string_view className() const override { return "ByteManager"; }
};

} // namespace common::manager
