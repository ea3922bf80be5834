#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// A few worker threads that run queued tasks: urgent ones first, then
// background ones in the order they came. Tasks own what they use (copy or
// share it): a task may still run after whoever queued it is gone, so it
// must hold its data alive itself and check for cancellation itself.
//
// Destroying the pool discards the tasks not yet started and waits for the
// running ones.
class ZoThreadPool {
public:
    enum Priority { URGENT, BACKGROUND };
    using Task = std::function<void()>;

    explicit ZoThreadPool(uint32_t workers);
    ~ZoThreadPool();
    ZoThreadPool(const ZoThreadPool&) = delete;
    ZoThreadPool& operator=(const ZoThreadPool&) = delete;

    void Submit(Task task, Priority priority = URGENT);
    uint32_t WorkerCount() const { return uint32_t(workers.size()); }
    // Tasks queued and not started yet.
    uint32_t QueuedCount();
    // Waits until no task is queued or running (tests and benchmarks).
    void WaitUntilIdle();

    // The program's pool: one worker per processor beyond the main thread's,
    // at least one and at most four (decoding more pictures at once only
    // competes with the main thread for memory bandwidth).
    static ZoThreadPool& Shared();
    static uint32_t DefaultWorkerCount();

private:
    void Work();

    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Task> urgent;
    std::deque<Task> background;
    std::condition_variable idle;
    uint32_t running = 0;
    bool stopping = false;
    std::vector<std::thread> workers;
};
