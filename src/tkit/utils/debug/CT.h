#pragma once
// The framework's debug trace: caller-tagged lines that TkitSetting::traceMode switches off, JSON dumps
// of values, stopwatch scans of code stretches, a line naming a function, and what an object pool saves
// over building new objects. Everything goes to the runtime's debug output, one line per call.
//
//     CT::trace("loaded", count);          // [Panel/open()] loaded 3
//     CT::scan(); ...; CT::scan("build");  // [scan] build : 12 ms
//     CT::scanFunc<&Panel::open>("step");  // [step] Panel/open
//     CT::classTimeSavedByUsePool<Item>(); // ★[net.tesmo.demo.Item]x10000 使用对象池节省时间:4

#include "common/pool/BasePool.h"
#include "runtime/core/Callback.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Registry.h"
#include "runtime/core/Value.h"
#include "tkit/TkitSetting.h"

#include <cstddef>
#include <cstdint>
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

    // The milliseconds saved by taking objects of T from a pool and dropping them back, over building
    // them new, kPoolRounds times each; negative when the pool is slower. Writes the figure.
    template <class T>
    static std::int64_t classTimeSavedByUsePool()
    {
        const std::int64_t start = runtime::core::Clock::now();
        for (int i = 0; i < kPoolRounds; ++i) {
            runtime::core::make<T>();
        }
        const std::int64_t built = runtime::core::Clock::now() - start;
        common::pool::BasePool<T> pool;
        const std::int64_t poolStart = runtime::core::Clock::now();
        for (int i = 0; i < kPoolRounds; ++i) {
            pool.drop(pool.get());
        }
        const std::int64_t pooled = runtime::core::Clock::now() - poolStart;
        const std::int64_t saved = built - pooled;
        writePoolSaving(runtime::core::Registry::nameOf(*runtime::core::make<T>()), saved);
        return saved;
    }

    static constexpr int kPoolRounds = 10000;

    // "[Class/method()]" from the compiler's name of a function.
    static std::string tagOf(std::string_view functionName);

private:
    static void write(const std::string& tag, std::initializer_list<runtime::core::Value> args);
    static void writeFunc(std::string_view flag, const std::string& name);
    static void writePoolSaving(const std::string& className, std::int64_t saved);
    static std::string nameOfPointer(std::string_view prettyFunction);
    static std::string anonymousName(std::size_t key);
};

} // namespace tkit::utils::debug
