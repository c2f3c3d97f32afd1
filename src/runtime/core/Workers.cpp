#include "runtime/core/Workers.h"

#include "runtime/core/MainQueue.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace runtime::core {

namespace {

// Enough for a load, a streaming sound and a decode at once; more would only share the disk and the line.
constexpr std::size_t kThreads = 4;

class Pool {
public:
    Pool()
    {
        // The queue must outlive the pool, whose workers post to it until they are joined.
        core::MainQueue::instance();
    }
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;

    ~Pool()
    {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
            tasks_.clear();
        }
        wake_.notify_all();
        for (std::thread& thread : threads_) {
            thread.join();
        }
    }

    void run(Workers::Task task)
    {
        {
            std::lock_guard lock(mutex_);
            tasks_.push_back(std::move(task));
            if (threads_.size() < kThreads && idle_ < tasks_.size()) {
                threads_.emplace_back([this] { work(); });
            }
        }
        wake_.notify_one();
    }

    bool stopping() const { return stopping_; }

private:
    void work()
    {
        std::unique_lock lock(mutex_);
        while (true) {
            ++idle_;
            wake_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
            --idle_;
            if (stopping_) {
                return;
            }
            Workers::Task task = std::move(tasks_.front());
            tasks_.pop_front();
            lock.unlock();
            task();
            lock.lock();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Workers::Task> tasks_;
    std::vector<std::thread> threads_;
    std::size_t idle_ = 0;
    std::atomic<bool> stopping_{false};
};

Pool& pool()
{
    static Pool instance;
    return instance;
}

} // namespace

void Workers::run(Task task) { pool().run(std::move(task)); }

bool Workers::stopping() { return pool().stopping(); }

} // namespace runtime::core
