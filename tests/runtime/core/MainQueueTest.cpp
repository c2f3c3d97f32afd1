/*
 * Runs work for the main thread through the shared queue and checks when it is executed: a job's
 * result handed over by a worker thread stays queued until the main thread drains or settles. Both
 * tests use the same instance, so counts and handlers carry over from one to the next.
 */
#include "runtime/core/MainQueue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

using runtime::core::MainQueue;

TEST(MainQueue, WorkFromAWorkerRunsOnDrainAndWakesTheHost)
{
    MainQueue& queue = MainQueue::instance();
    std::atomic<int> wakes{0};
    queue.setWakeHandler([&] { ++wakes; });
    int ran = 0;
    queue.beginJob();
    std::thread worker([&] { queue.endJob([&] { ++ran; }); });
    // The wait ends when the job count falls back, not when its task has run, so ran is still 0
    // afterwards.
    queue.waitForJobs();
    worker.join();
    EXPECT_EQ(ran, 0) << "nothing runs on the worker or before the drain";
    EXPECT_EQ(wakes, 1);
    queue.post([&] { ++ran; });
    EXPECT_EQ(wakes, 2);
    EXPECT_EQ(queue.drain(), 2U);
    EXPECT_EQ(ran, 2);

    // A task posted while draining waits for the next drain.
    queue.post([&] { queue.post([&] { ++ran; }); });
    EXPECT_EQ(queue.drain(), 1U);
    EXPECT_EQ(ran, 2);
    EXPECT_EQ(queue.drain(), 1U);
    EXPECT_EQ(ran, 3);
    // The handler captures the local wakes by reference, so it must be gone before this scope
    // ends.
    queue.setWakeHandler(nullptr);
}

TEST(MainQueue, SettleRunsWhatJobsDeliverAndWhatThatStartsUntilNothingIsLeft)
{
    MainQueue& queue = MainQueue::instance();
    std::vector<std::string> ran;
    std::vector<std::thread> workers;
    // A worker's result starts a second job, whose result posts one more task.
    queue.beginJob();
    workers.emplace_back([&] {
        queue.endJob([&] {
            ran.emplace_back("first");
            // Begun inside the first task, so settle still finds a job in flight and keeps
            // waiting.
            queue.beginJob();
            workers.emplace_back([&] {
                queue.endJob([&] {
                    ran.emplace_back("second");
                    queue.post([&] { ran.emplace_back("posted"); });
                });
            });
        });
    });
    queue.settle();
    for (auto& worker : workers) {
        worker.join();
    }
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second", "posted"}));
    EXPECT_EQ(queue.jobsInFlight(), 0U);
    EXPECT_EQ(queue.pending(), 0U);
}
