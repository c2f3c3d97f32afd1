#pragma once
// The runtime's debug output. Debug lines are written only in verbose mode; errors always. Tests can
// catch every line through a sink.

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace runtime::core {

class Log {
public:
    enum class Level { Debug, Info, Warning, Error };
    using Sink = std::function<void(Level, std::string_view)>;

    static void setVerbose(bool verbose);
    static bool verbose();
    // Replaces the console with a sink (nullptr restores the console); returns the previous sink.
    static Sink setSink(Sink sink);

    static void write(Level level, std::string_view line);

    template <class... Args>
    static void debug(fmt::format_string<Args...> format, Args&&... args)
    {
        write(Level::Debug, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void info(fmt::format_string<Args...> format, Args&&... args)
    {
        write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void warning(fmt::format_string<Args...> format, Args&&... args)
    {
        write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void error(fmt::format_string<Args...> format, Args&&... args)
    {
        write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
    }
};

// One plain line on the debug output, as the games' trace calls write it.
inline void trace(std::string_view line) { Log::write(Log::Level::Debug, line); }

} // namespace runtime::core
