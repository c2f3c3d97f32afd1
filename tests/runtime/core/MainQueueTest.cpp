#include "runtime/core/MainQueue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using runtime::core::MainQueue;

TEST(MainQueue, WorkFromAWorkerRunsOnDrainAndWakesTheHost)
{
    MainQueue& queue = MainQueue::instance();
    std::atomic<int> wakes{0};
    queue.setWakeHandler([&] { ++wakes; });
    int ran = 0;
    queue.beginJob();
    std::thread worker([&] { queue.endJob([&] { ++ran; }); });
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
    queue.setWakeHandler(nullptr);
}
