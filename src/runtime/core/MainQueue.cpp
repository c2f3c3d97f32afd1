/*
 * One mutex guards the tasks, the job count and the wake handler. Handlers and tasks are called
 * after it is released, so they may use the queue themselves without a deadlock.
 */
#include "runtime/core/MainQueue.h"

namespace runtime::core {

MainQueue& MainQueue::instance()
{
    static MainQueue queue;
    return queue;
}

void MainQueue::post(Task task)
{
    std::function<void()> wake;
    {
        std::lock_guard lock(mutex_);
        tasks_.push_back(std::move(task));
        wake = wake_;
    }
    if (wake) {
        wake();
    }
}

void MainQueue::setWakeHandler(std::function<void()> wake)
{
    std::lock_guard lock(mutex_);
    wake_ = std::move(wake);
}

void MainQueue::beginJob()
{
    std::lock_guard lock(mutex_);
    ++jobs_;
}

void MainQueue::endJob(Task result)
{
    std::function<void()> wake;
    {
        std::lock_guard lock(mutex_);
        // The result is queued under the same lock that lowers the count, so whoever sees no jobs
        // left also finds the result waiting.
        if (result) {
            tasks_.push_back(std::move(result));
            wake = wake_;
        }
        // The count is unsigned and would wrap below zero.
        if (jobs_ > 0) {
            --jobs_;
        }
    }
    if (wake) {
        wake();
    }
    idle_.notify_all();
}

std::size_t MainQueue::jobsInFlight() const
{
    std::lock_guard lock(mutex_);
    return jobs_;
}

void MainQueue::settle()
{
    do {
        waitForJobs();
        drain();
    } while (jobsInFlight() > 0 || pending() > 0);
}

void MainQueue::waitForJobs()
{
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return jobs_ == 0; });
}

std::size_t MainQueue::drain()
{
    // With three tasks waiting, a fourth posted by the first stays for the next call.
    std::size_t count = 0;
    {
        std::lock_guard lock(mutex_);
        count = tasks_.size();
    }
    for (std::size_t ran = 0; ran < count; ++ran) {
        Task task;
        {
            std::lock_guard lock(mutex_);
            // A task that drains the queue itself can empty it early.
            if (tasks_.empty()) {
                return ran;
            }
            task = std::move(tasks_.front());
            tasks_.pop_front();
        }
        task();
    }
    return count;
}

std::size_t MainQueue::pending() const
{
    std::lock_guard lock(mutex_);
    return tasks_.size();
}

} // namespace runtime::core
