#pragma once
// A tweenable object of the tests and a fixture on the virtual clock that steps the tween engine.

#include "runtime/core/Clock.h"
#include "runtime/core/Object.h"
#include "runtime/tween/TweenEngine.h"
#include "runtime/tween/Tweenable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tweentest {

using runtime::core::Object;

class Thing : public Object, public runtime::tween::Tweenable {
public:
    double x = 0;
    double alpha = 1;

    std::optional<runtime::tween::Accessor> tweenProperty(std::string_view name) const override
    {
        if (name == "x") {
            return runtime::tween::Accessor{[](const Object& o) { return static_cast<const Thing&>(o).x; },
                [](Object& o, double v) { static_cast<Thing&>(o).x = v; }};
        }
        if (name == "alpha") {
            return runtime::tween::Accessor{[](const Object& o) { return static_cast<const Thing&>(o).alpha; },
                [](Object& o, double v) { static_cast<Thing&>(o).alpha = v; }};
        }
        return std::nullopt;
    }
};

// Writes a word into a shared log when called back.
class Recorder : public Object {
public:
    std::vector<std::string>* log = nullptr;
    std::string name;
    void started() { log->push_back(name + ":start"); }
    void updated() { log->push_back(name + ":update"); }
    void completed() { log->push_back(name + ":complete"); }
};

class TweenTest : public ::testing::Test {
protected:
    void SetUp() override { runtime::core::Clock::useVirtual(0); }

    // Moves the clock to `ms` and steps the engine there.
    static void stepTo(std::int64_t ms)
    {
        runtime::core::Clock::advance(ms - runtime::core::Clock::now());
        runtime::tween::TweenEngine::instance().step(ms);
    }

    runtime::core::Ref<Recorder> recorder(std::string name)
    {
        auto r = runtime::core::make<Recorder>();
        r->log = &log;
        r->name = std::move(name);
        return r;
    }

    std::vector<std::string> log;
};

} // namespace tweentest
