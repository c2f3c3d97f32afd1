/*
 * Carries out a request with libcurl's blocking call on the calling thread. While that call runs,
 * libcurl hands headers, body pieces and regular ticks to the callbacks here, which share one
 * Exchange: they fill the result, report to the job and break the exchange off when it is
 * cancelled or workers stop. Once the call returns, run reports the status first and then settles
 * between failure and completion.
 */
#include "runtime/io/HttpTransfer.h"

#include "runtime/core/Workers.h"
#include "runtime/io/TransferLimits.h"

#include <curl/curl.h>

#include <algorithm>
#include <memory>
#include <mutex>

namespace runtime::io {

namespace {

constexpr long kFirstFailingStatus = 400;
constexpr const char* kProtocols = "http,https";

// What the callbacks share. It lives on the stack of run and refers to its arguments, which holds
// because no callback comes after curl_easy_perform has returned.
struct Exchange {
    FetchJob& job;
    FetchResult& result;
    CURL* handle;
    std::uint64_t limit;
    bool opened = false;
};

bool stop(const Exchange& exchange) { return exchange.job.cancelled() || core::Workers::stopping(); }

// Called for each header line, of redirect responses too; the flag lets the job hear of the
// opening once. A return other than the length given makes libcurl abort.
std::size_t onHeader(char* /*data*/, std::size_t size, std::size_t count, void* user)
{
    auto& exchange = *static_cast<Exchange*>(user);
    if (!exchange.opened) {
        exchange.opened = true;
        exchange.job.opened();
    }
    return stop(exchange) ? 0 : size * count;
}

std::size_t onBody(char* data, std::size_t size, std::size_t count, void* user)
{
    auto& exchange = *static_cast<Exchange*>(user);
    std::size_t length = size * count;
    // Tested before the bytes are added, so the result never grows past the limit, even when the
    // server declared no length or a false one.
    if (stop(exchange) || exchange.result.bytes.size() + length > exchange.limit) {
        return 0; // aborts the exchange
    }
    auto* bytes = reinterpret_cast<const std::uint8_t*>(data);
    exchange.result.bytes.insert(exchange.result.bytes.end(), bytes, bytes + length);
    curl_off_t expected = -1;
    curl_easy_getinfo(exchange.handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected);
    std::uint64_t loaded = exchange.result.bytes.size();
    // The total is 0 while the length is unknown, and is never reported below what has already
    // arrived.
    exchange.job.progress(
        loaded, expected > 0 ? std::max<std::uint64_t>(static_cast<std::uint64_t>(expected), loaded) : 0);
    return length;
}

// libcurl calls this also while no data flows, so a cancel gets through when the server is silent.
// Anything but 0 aborts.
int onTick(void* user, curl_off_t /*downTotal*/, curl_off_t /*downNow*/, curl_off_t /*upTotal*/, curl_off_t /*upNow*/)
{
    return stop(*static_cast<Exchange*>(user)) ? 1 : 0;
}

struct HandleCloser {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};
struct ListCloser {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

} // namespace

void HttpTransfer::prepare()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

void HttpTransfer::run(const URLRequest& request, FetchJob& job, FetchResult& result)
{
    prepare();
    std::unique_ptr<CURL, HandleCloser> handle(curl_easy_init());
    if (!handle) {
        result.fail(FetchResult::Outcome::IOError, "cannot start an HTTP exchange");
        return;
    }
    CURL* curl = handle.get();
    // A request may lower the general limit but not raise it.
    Exchange exchange{job, result, curl, std::min(request.maxBytes, TransferLimits::kMaxBytes)};
    char message[CURL_ERROR_SIZE] = {};

    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L); // signals are no way to time out on a worker
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, TransferLimits::kMaxRedirects);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutMs));
    curl_easy_setopt(
        curl, CURLOPT_CONNECTTIMEOUT_MS, std::min<long>(request.timeoutMs, TransferLimits::kConnectTimeoutMs));
    // Refuses at once when the declared length is over the limit; onBody catches the bodies whose
    // length is not known beforehand.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(exchange.limit));
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, message);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, onHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &exchange);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, onBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &exchange);
    // Progress calls are off by default in libcurl; without this line onTick would never run.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, onTick);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &exchange);

    // libcurl does not copy the list, so it has to outlive curl_easy_perform.
    std::unique_ptr<curl_slist, ListCloser> headers;
    auto addHeader = [&headers](const std::string& line) {
        // Released before the append, since libcurl returns the same head for a list that has one;
        // resetting to a pointer still owned would free the list in use.
        headers.reset(curl_slist_append(headers.release(), line.c_str()));
    };
    for (const std::string& line : request.headers) {
        addHeader(line);
    }
    if (request.method == URLRequest::Method::Post) {
        curl_easy_setopt(curl, CURLOPT_POST, 1L);
        // With the size given, the data may hold NUL bytes. libcurl keeps only the pointer to the
        // data, so the request must stay unchanged until the exchange ends.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.data.size()));
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.data.c_str());
        addHeader("Content-Type: " + request.contentType);
    }
    if (headers) {
        curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.get());
    }

    CURLcode code = curl_easy_perform(curl);
    if (stop(exchange)) {
        return; // nobody waits for the outcome
    }
    // Stays 0 when no response came, for instance when the host was not found; then no status is
    // reported.
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    result.httpStatus = static_cast<int>(status);
    if (status > 0) {
        job.status(result.httpStatus);
    }
    if (code != CURLE_OK) {
        // The buffer has the more exact text but may be left empty; the general text for the code
        // stands in.
        std::string why = message[0] != '\0' ? message : curl_easy_strerror(code);
        result.fail(FetchResult::Outcome::IOError, request.url + ": " + why);
        return;
    }
    // To libcurl a 404 is a successful exchange, so its body has already been collected by now;
    // the failure is made here.
    if (status >= kFirstFailingStatus) {
        result.fail(FetchResult::Outcome::IOError, request.url + ": HTTP status " + std::to_string(status));
        return;
    }
    job.progress(result.bytes.size(), result.bytes.size());
}

} // namespace runtime::io
