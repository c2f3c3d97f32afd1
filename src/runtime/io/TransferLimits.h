#pragma once
// Bounds that keep a broken or hostile source from taking the process's memory or time.

#include <cstdint>

namespace runtime::io {

struct TransferLimits {
    // No game file comes near this; a larger one is an error, not an allocation.
    static constexpr std::uint64_t kMaxBytes = std::uint64_t{512} * 1024 * 1024;
    static constexpr long kMaxRedirects = 10;
    static constexpr long kConnectTimeoutMs = 10000;
};

} // namespace runtime::io
