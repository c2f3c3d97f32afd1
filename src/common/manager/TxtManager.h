#pragma once
// The store of texts and JSON texts, handed back as text or decoded anew on every read.

#include "common/manager/BaseResourceManager.h"

#include <optional>
#include <string>

namespace common::manager {

class TxtManager : public BaseResourceManager {
public:
    // The stored text; none when nothing is stored.
    std::optional<std::string> getTxt(std::string_view id) const;
    // The stored text decoded as JSON; null when nothing is stored. Text that is not JSON throws
    // runtime::core::json::ParseError.
    runtime::core::Value getJson(std::string_view id) const;

protected:
    std::string_view className() const override { return "TxtManager"; }
};

} // namespace common::manager
