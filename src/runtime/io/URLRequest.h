#pragma once
// What a transfer fetches: a path (relative to the content folder, absolute, or file://) or an http(s)
// address, and for HTTP the method, a body and a time limit.

#include "runtime/io/TransferLimits.h"

#include <cstdint>
#include <string>
#include <vector>

namespace runtime::io {

struct URLRequest {
    static constexpr int kDefaultTimeoutMs = 30000;

    enum class Method { Get, Post };

    URLRequest() = default;
    URLRequest(std::string address) // NOLINT(google-explicit-constructor): a request is mostly its address
        : url(std::move(address))
    {
    }
    URLRequest(const char* address) // NOLINT(google-explicit-constructor)
        : url(address)
    {
    }

    std::string url;
    Method method = Method::Get;
    // The body of a POST, sent with contentType.
    std::string data;
    std::string contentType = "application/x-www-form-urlencoded";
    std::vector<std::string> headers; // "Name: value"
    // For the whole HTTP exchange, redirects included.
    int timeoutMs = kDefaultTimeoutMs;
    // The most an HTTP answer may bring; a longer one ends in the error event. Never above the runtime's
    // own bound.
    std::uint64_t maxBytes = TransferLimits::kMaxBytes;
};

} // namespace runtime::io
