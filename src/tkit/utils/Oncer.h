#pragma once
// Three per-frame guards on the frame driver: a name that passes once per frame, a function run at once
// but at most once per frame, and a function deferred to the next frame and run there once however often
// it was asked for.

#include "runtime/core/Callback.h"
#include "runtime/core/Value.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace tkit::utils {

class Oncer {
public:
    using Function = runtime::core::Callback<void()>;
    // A deferred function gets its request's argument list (empty when none was given).
    using Deferred = runtime::core::Callback<void(const runtime::core::Array&)>;

    // True for the first request of `name` in a frame, false for the others until the next pass.
    static bool runnable(std::string_view name);
    // Calls `func` at once unless firstRun already ran it in this frame.
    static void firstRun(const Function& func);
    // One call of `func` at the next frame pass, with the first request's `para`. A request made while
    // the deferred functions run waits for the pass after.
    static void lastRun(const Deferred& func, runtime::core::Array para = {});

private:
    struct Waiting {
        Deferred func;
        runtime::core::Array para;
    };

    static void clearRunnable();
    static void clearFirstRun();
    static void runLast();

    static std::unordered_set<std::string>& _runnableDic();
    static std::unordered_set<Function>& _firstRunDic();
    static std::unordered_set<Deferred>& _lastRunDic();
    // The waiting functions in the order asked, with their argument lists.
    static std::vector<Waiting>& _lastRunParaDic();
};

} // namespace tkit::utils
