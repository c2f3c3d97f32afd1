#pragma once
// The framework's debug trace: caller-tagged lines that TkitSetting::traceMode switches off, JSON dumps
// of values, stopwatch scans of code stretches, and a line naming a function. Everything goes to the
// runtime's debug output, one line per call.
//
//     CT::trace("loaded", count);          // [Panel/open()] loaded 3
//     CT::scan(); ...; CT::scan("build");  // [scan] build : 12 ms
//     CT::scanFunc<&Panel::open>("step");  // [step] Panel/open

#include "runtime/core/Callback.h"
#include "runtime/core/Value.h"
#include "tkit/TkitSetting.h"

#include <cstddef>
#include <source_location>
#include <string>
#include <string_view>

namespace tkit::utils::debug {

class CT {
public:
    // Written as `CT::trace(args...)`: one line, the calling method's tag and then the arguments, each as
    // its text and separated by single spaces. Nothing while traceMode is off.
    template <class... Args>
    struct trace {
        explicit trace(const Args&... args, std::source_location where = std::source_location::current())
        {
            if (TkitSetting::traceMode) {
                write(tagOf(where.function_name()), {runtime::core::Value(args)...});
            }
        }
    };
    template <class... Args>
    trace(const Args&...) -> trace<Args...>;

    // A trace line of the value's JSON text, tagged with traceObj itself.
    static void traceObj(const runtime::core::Value& obj);

    // With an empty label, opens a stretch and returns false. With a label, closes the latest open one
    // (0 ms when none is open) and, when it took at least minMS, writes "[scan] label : N ms" and returns
    // true.
    static bool scan(std::string_view s = "", double minMS = 0);

    // "[flag]" and the name of a function: "Class/method" for a method, the function's name for a free
    // one.
    template <auto F>
    static void scanFunc(std::string_view flag)
    {
        writeFunc(flag, nameOfPointer(__PRETTY_FUNCTION__));
    }
    // For a function without a name of its own: a number, the same for every equal callback.
    template <class Signature>
    static void scanFunc(std::string_view flag, const runtime::core::Callback<Signature>& fun)
    {
        writeFunc(flag, anonymousName(fun.hash()));
    }

    // "[Class/method()]" from the compiler's name of a function.
    static std::string tagOf(std::string_view functionName);

private:
    static void write(const std::string& tag, std::initializer_list<runtime::core::Value> args);
    static void writeFunc(std::string_view flag, const std::string& name);
    static std::string nameOfPointer(std::string_view prettyFunction);
    static std::string anonymousName(std::size_t key);
};

} // namespace tkit::utils::debug
