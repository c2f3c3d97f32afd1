#pragma once
// The device portal's storage area: one object whose top-level entries (profiles, slots, rankings) are
// each replaced whole. A replacement that cannot be written leaves the entry as it was, on disk and here.

#include "runtime/core/Value.h"
#include "runtime/io/Storage.h"

#include <string_view>

namespace portal::device {

class PortalArea {
public:
    static constexpr std::string_view kAreaName = "portal";

    // The runtime's area of that name. Throws StorageError when it cannot be read.
    PortalArea();

    // The entry, or undefined.
    const runtime::core::Value& get(std::string_view key) const;
    // Sets and writes the entry, which keeps the value given: change a deep copy of an entry, never the
    // entry itself, so that a failed write can restore it. Throws StorageError, with the entry as it was, when the
    // write fails.
    void put(std::string_view key, runtime::core::Value value);

private:
    runtime::core::Ref<runtime::io::Storage> storage_;
};

} // namespace portal::device
