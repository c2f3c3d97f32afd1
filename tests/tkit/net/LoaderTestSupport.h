/*
 * Turns loader callbacks and log output into plain strings that a test can compare. A receiver is
 * passed to a load through start(), and its optional follow-up lets a test act from inside an
 * ending callback, for example to start another load.
 */
#pragma once
// What the loader tests share: a receiver that writes down every callback it gets, and a catcher of
// debug lines.

#include "runtime/core/Log.h"
#include "runtime/core/Object.h"
#include "runtime/io/ErrorEvent.h"
#include "tkit/net/QoLoader.h"

#include <functional>
#include <string>
#include <vector>

namespace loadertest {

class Receiver : public runtime::core::Object {
public:
    std::vector<std::string> calls;
    // Runs inside the completion or error callback, once.
    std::function<void()> then;

    void complete() { record("complete"); }
    void progress() { record("progress"); }
    void error(runtime::io::ErrorEvent& event) { record("error " + event.type()); }

    void start(tkit::net::QoLoader& loader, const std::string& src)
    {
        loader.load(src, {this, &Receiver::complete}, {this, &Receiver::progress}, {this, &Receiver::error});
    }
    int count(const std::string& call) const
    {
        int n = 0;
        for (const std::string& each : calls) {
            // Matches by prefix, so "error" counts errors of every type.
            n += each.starts_with(call) ? 1 : 0;
        }
        return n;
    }

private:
    void record(std::string call)
    {
        // Decided before the string is moved away.
        bool ending = call != "progress";
        calls.push_back(std::move(call));
        if (ending && then) {
            // Taken out and cleared before the call, so an ending reported while it runs cannot
            // call it again.
            auto next = std::move(then);
            then = nullptr;
            next();
        }
    }
};

struct LineCatcher {
    LineCatcher()
        : previous(runtime::core::Log::setSink(
              [this](runtime::core::Log::Level, std::string_view line) { lines.emplace_back(line); }))
    {
    }
    ~LineCatcher() { runtime::core::Log::setSink(previous); }
    // Declared before previous, whose initializer installs the sink: the list must exist before a
    // line can arrive.
    std::vector<std::string> lines;
    runtime::core::Log::Sink previous;
};

} // namespace loadertest
