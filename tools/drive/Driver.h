#pragma once
// Plays a game on the headless host by commands, one per line, each answered by one line of JSON:
// {"ok":true,…} or {"ok":false,"error":"…"}. The drive tool reads them from its input; end-to-end tests
// call execute() directly.

#include "runtime/core/Value.h"
#include "runtime/host/headless/HeadlessHost.h"

#include <string>
#include <string_view>

namespace drive {

class Driver {
public:
    // How long `until` waits when no limit is given.
    static constexpr std::int64_t kDefaultUntilMs = 600000;

    explicit Driver(runtime::host::headless::HeadlessHost& host);

    // Runs one command line and gives its answer as one line of JSON.
    std::string execute(std::string_view line);
    // The same, as a value: for tests that read the answer's fields.
    runtime::core::Value run(std::string_view line);

private:
    runtime::core::Value command(std::string_view name, const std::vector<std::string>& words, std::string_view rest);
    runtime::core::Value until(const std::string& path, std::int64_t limitMs);
    runtime::core::Value click(const std::string& path);
    // Moves the pointer to the point, presses, lets one frame run and releases.
    void press(double x, double y);
    runtime::core::Value stats() const;

    runtime::host::headless::HeadlessHost& host_;
};

} // namespace drive
