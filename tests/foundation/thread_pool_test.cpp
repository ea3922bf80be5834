// The worker pool: urgent tasks go before background ones, and a pool that
// goes away waits for what runs and drops what waits.
#include "foundation/ZoThreadPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <mutex>
#include <string>
#include <thread>

namespace {

// Holds the pool's only worker until Open() is called.
struct Gate {
    std::promise<void> opened;
    std::shared_future<void> wait = opened.get_future().share();
    void Open() { opened.set_value(); }
};

TEST(ZoThreadPool, UrgentTasksOvertakeBackgroundOnesWhichKeepTheirOrder) {
    ZoThreadPool pool(1);
    Gate gate;
    pool.Submit([&gate] { gate.wait.wait(); });
    while (pool.QueuedCount() != 0) // the worker has taken it
        std::this_thread::yield();
    std::mutex mutex;
    std::string order;
    auto note = [&](char c) {
        return [&, c] {
            std::lock_guard<std::mutex> lock(mutex);
            order += c;
        };
    };
    pool.Submit(note('a'), ZoThreadPool::BACKGROUND);
    pool.Submit(note('b'), ZoThreadPool::BACKGROUND);
    pool.Submit(note('U'), ZoThreadPool::URGENT);
    EXPECT_EQ(pool.QueuedCount(), 3u);
    gate.Open();
    pool.WaitUntilIdle();
    EXPECT_EQ(order, "Uab");
}

TEST(ZoThreadPool, DestroyingDropsQueuedTasksAndWaitsForTheRunningOne) {
    std::atomic<int> ran{0};
    auto held = std::make_shared<int>(7);
    Gate gate;
    std::thread opener;
    {
        ZoThreadPool pool(1);
        pool.Submit([&] {
            gate.wait.wait();
            ++ran;
        });
        while (pool.QueuedCount() != 0) // the worker has taken it
            std::this_thread::yield();
        for (int i = 0; i < 5; ++i)
            pool.Submit([&ran, held] { ++ran; }, ZoThreadPool::BACKGROUND);
        // Opens the gate once the destructor has dropped the queued tasks
        // (and the copies of `held` they carry).
        opener = std::thread([&] {
            while (held.use_count() > 1)
                std::this_thread::yield();
            gate.Open();
        });
    }
    opener.join();
    EXPECT_EQ(ran.load(), 1);
}

TEST(ZoThreadPool, SharedPoolHasWorkers) {
    EXPECT_GE(ZoThreadPool::DefaultWorkerCount(), 1u);
    EXPECT_LE(ZoThreadPool::DefaultWorkerCount(), 4u);
    EXPECT_EQ(ZoThreadPool::Shared().WorkerCount(), ZoThreadPool::DefaultWorkerCount());
}

} // namespace
