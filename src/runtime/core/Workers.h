#pragma once
// The few threads that read files and addresses, decode what they bring and draw large art ahead, off
// the game thread. They are joined at exit, after the work that runs is told to stop.

#include <functional>

namespace runtime::core {

class Workers {
public:
    using Task = std::function<void()>;

    // Runs the task on a worker; tasks start in the order given.
    static void run(Task task);
    // True on the process's way out: running work should stop at its next look.
    static bool stopping();
};

} // namespace runtime::core
