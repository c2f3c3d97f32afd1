#pragma once
// Work that reaches the game thread between frames. Workers (file and network reads, decoding,
// rasterising) post their results here; the host drains the queue once per frame on the game thread, so
// no game code ever runs on a worker and nothing completes inside the call that started it.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>

namespace runtime::core {

class MainQueue {
public:
    using Task = std::function<void()>;

    static MainQueue& instance();

    // From any thread: run task on the game thread at the next drain.
    void post(Task task);
    // Called, on the posting thread, whenever a task arrives: a host that sleeps between frames wakes
    // through it. It must be safe to call from any thread; nullptr for none.
    void setWakeHandler(std::function<void()> wake);

    // Background jobs in flight: a job counts from begin to the post of its result, so that the headless
    // host can wait for them and a run with a virtual clock repeats exactly.
    void beginJob();
    void endJob(Task result);
    std::size_t jobsInFlight() const;
    // Blocks until no job is in flight.
    void waitForJobs();

    // On the game thread: runs what was posted before the call; tasks posted while draining wait for the
    // next drain. Returns how many ran. An exception from a task propagates to the caller (the loop's
    // boundary), and the tasks behind it stay queued.
    std::size_t drain();
    std::size_t pending() const;
    // On the game thread: lets every job in flight end and runs what they delivered, and what that
    // started, until nothing is in flight or waiting.
    void settle();

private:
    MainQueue() = default;

    mutable std::mutex mutex_;
    std::condition_variable idle_;
    std::deque<Task> tasks_;
    std::size_t jobs_ = 0;
    std::function<void()> wake_;
};

} // namespace runtime::core
