/*
 * Worker threads started by the constructor share one mutex over both queues, the running count
 * and the stop flag. Submit queues a task and wakes one worker; a worker takes the urgent front,
 * else the background front, runs it unlocked, and the last one to finish with nothing queued
 * signals `idle`, which WaitUntilIdle waits on.
 */
#include "foundation/ZoThreadPool.h"

#include <algorithm>

ZoThreadPool::ZoThreadPool(uint32_t count) {
    workers.reserve(count);
    for (uint32_t i = 0; i < count; ++i)
        workers.emplace_back(&ZoThreadPool::Work, this);
}

ZoThreadPool::~ZoThreadPool() {
    {
        std::lock_guard<std::mutex> lock(mutex);
        // Set while the queues are emptied under the same lock, so workers that wake return
        // instead of draining them; the joins below still wait for tasks already running.
        stopping = true;
        urgent.clear();
        background.clear();
    }
    wake.notify_all();
    for (std::thread& worker : workers)
        worker.join();
}

void ZoThreadPool::Submit(Task task, Priority priority) {
    {
        std::lock_guard<std::mutex> lock(mutex);
        // Once the destructor has begun, new tasks are dropped.
        if (stopping)
            return;
        (priority == URGENT ? urgent : background).push_back(std::move(task));
    }
    wake.notify_one();
}

uint32_t ZoThreadPool::QueuedCount() {
    std::lock_guard<std::mutex> lock(mutex);
    return uint32_t(urgent.size() + background.size());
}

void ZoThreadPool::Work() {
    for (;;) {
        Task task;
        {
            std::unique_lock<std::mutex> lock(mutex);
            wake.wait(lock, [this] { return stopping || !urgent.empty() || !background.empty(); });
            if (stopping)
                return;
            std::deque<Task>& queue = urgent.empty() ? background : urgent;
            task = std::move(queue.front());
            queue.pop_front();
            ++running;
        }
        task();
        task = nullptr; // what the task holds goes before it counts as done
        std::lock_guard<std::mutex> lock(mutex);
        if (--running == 0 && urgent.empty() && background.empty())
            idle.notify_all();
    }
}

void ZoThreadPool::WaitUntilIdle() {
    std::unique_lock<std::mutex> lock(mutex);
    idle.wait(lock, [this] { return running == 0 && urgent.empty() && background.empty(); });
}

uint32_t ZoThreadPool::DefaultWorkerCount() {
    const uint32_t processors = std::thread::hardware_concurrency();
    // Example: 8 processors give 7, capped at 4; 2 processors give 1; a reported 0 or 1 also gives
    // 1.
    return std::min(4u, std::max(1u, processors > 1 ? processors - 1 : 1u));
}

ZoThreadPool& ZoThreadPool::Shared() {
    static ZoThreadPool pool(DefaultWorkerCount());
    return pool;
}
