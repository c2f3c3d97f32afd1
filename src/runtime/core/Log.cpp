/*
 * Sends each line either to the sink or to a console logger on stderr. A sink gets every line
 * whatever the verbose setting; without one, lines below Error need verbose mode. The settings and
 * the logger are made on first use.
 */
#include "runtime/core/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace runtime::core {

namespace {

struct State {
    bool verbose = false;
    Log::Sink sink;
};

State& state()
{
    static State instance;
    return instance;
}

spdlog::logger& console()
{
    static auto logger = [] {
        auto made = spdlog::stderr_color_mt("runtime");
        made->set_pattern("%^%l%$ %v");
        // spdlog's default level would drop debug lines; write() has already decided what may
        // pass.
        made->set_level(spdlog::level::trace);
        return made;
    }();
    return *logger;
}

} // namespace

void Log::setVerbose(bool verbose) { state().verbose = verbose; }
bool Log::verbose() { return state().verbose; }

Log::Sink Log::setSink(Sink sink)
{
    Sink previous = std::move(state().sink);
    state().sink = std::move(sink);
    return previous;
}

void Log::write(Level level, std::string_view line)
{
    if (state().sink) {
        state().sink(level, line);
        return;
    }
    if (level != Level::Error && !state().verbose) {
        return;
    }
    switch (level) {
    case Level::Debug:
        // The line is passed as an argument, not as the format, so braces in it are printed as
        // they are.
        console().debug("{}", line);
        break;
    case Level::Info:
        console().info("{}", line);
        break;
    case Level::Warning:
        console().warn("{}", line);
        break;
    case Level::Error:
        console().error("{}", line);
        break;
    }
}

} // namespace runtime::core
