#pragma once
// What a fetch brought: the bytes, or why there are none.

#include <cstdint>
#include <string>
#include <vector>

namespace runtime::io {

struct FetchResult {
    enum class Outcome { Complete, IOError, SecurityError };

    Outcome outcome = Outcome::Complete;
    std::string error;
    // The status of the last HTTP response; 0 for files and for exchanges that got none.
    int httpStatus = 0;
    std::vector<std::uint8_t> bytes;

    bool ok() const { return outcome == Outcome::Complete; }
    void fail(Outcome why, std::string text)
    {
        outcome = why;
        error = std::move(text);
        bytes.clear();
    }
};

} // namespace runtime::io
