#pragma once
// Runs a function after a delay, once or repeatedly, each request on a timer of its own, and cancels
// requests by function.

#include "runtime/core/Callback.h"
#include "runtime/core/Timer.h"
#include "runtime/core/Value.h"

#include <unordered_map>

namespace tkit::utils {

class Caller {
public:
    // The function of a request. It gets the request's argument list (empty when none was given); a
    // function that takes no arguments is called without them.
    using Function = runtime::core::Callback<void(const runtime::core::Array&)>;

    // Calls `func` every `delay` ms, `loop` times in all (0: until stopped), with the items of `para`.
    // The request keeps the function's object alive until it ends.
    static void delayCall(const Function& func, int delay, int loop = 1, runtime::core::Array para = {});
    // Cancels every pending request of `func` with this interval, or all of them when `delay` is 0.
    static void stopCall(const Function& func, int delay = 0);

private:
    struct Request {
        Function func;
        runtime::core::Array para;
        int loop;
        runtime::core::Listener onTick;
    };
    using Table = std::unordered_map<runtime::core::Ref<runtime::core::Timer>, Request>;

    static Table& timerDic();
    static void onTimer(const runtime::core::Ref<runtime::core::Timer>& timer);
    static void end(Table::iterator entry);
};

} // namespace tkit::utils
