#include <gtest/gtest.h>

#include "foundation/ZoMutex.h"
#include "foundation/ZoThread.h"

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

namespace {

// Loops until asked to stop; records whether a stop request was already
// pending when its body began.
class Worker : public ZoThread {
public:
    ~Worker() override {
        RequestStop();
        Join();
    }

    std::atomic<int> runs{0};
    std::atomic<bool> sawStopAtStart{false};
    std::atomic<bool> started{false};

protected:
    void Run() override {
        if (StopRequested())
            sawStopAtStart = true;
        ++runs;
        started = true;
        while (!StopRequested())
            std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
};

void WaitFor(const std::atomic<bool>& flag) {
    while (!flag.load())
        std::this_thread::yield();
}

std::string ThrownText(ZoMutex& mutex) {
    try {
        mutex.Unlock();
    } catch (const ZoMutexError& error) {
        return error.what();
    }
    return "";
}

} // namespace

TEST(ZoThread, RestartJoinsThePreviousRunAndClearsTheStopRequest) {
    Worker worker;
    for (int round = 1; round <= 20; ++round) {
        worker.started = false;
        worker.Start(); // stops and joins the previous run first
        WaitFor(worker.started);
        EXPECT_TRUE(worker.IsRunning());
        EXPECT_FALSE(worker.sawStopAtStart) << "round " << round;
    }
    worker.RequestStop();
    worker.Join();
    EXPECT_FALSE(worker.IsRunning());
    EXPECT_EQ(worker.runs, 20);
}

namespace {

// What the thread of an UnjoinedWorker reports: outside the object, whose
// subclass part is gone while the base destructor waits for the thread.
std::atomic<bool> unjoinedStarted{false};
std::atomic<bool> unjoinedEnded{false};

// A subclass that leaves stopping to the base destructor: its body touches
// only the base's stop request.
class UnjoinedWorker : public ZoThread {
protected:
    void Run() override {
        unjoinedStarted = true;
        while (!StopRequested())
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        unjoinedEnded = true;
    }
};

} // namespace

TEST(ZoThread, DestroyingARunningThreadStopsAndJoinsIt) {
    auto worker = std::make_unique<UnjoinedWorker>();
    worker->Start();
    WaitFor(unjoinedStarted);
    EXPECT_FALSE(unjoinedEnded);
    // A thread left joinable would terminate the program here; one let go
    // would still be running after the destructor.
    worker.reset();
    EXPECT_TRUE(unjoinedEnded);
}

TEST(ZoThread, JoinWithoutStartDoesNothing) {
    Worker worker;
    worker.Join();
    EXPECT_FALSE(worker.IsRunning());
    EXPECT_EQ(worker.runs, 0);
}

TEST(ZoMutex, OwnerMayLockAgain) {
    ZoMutex mutex;
    mutex.Lock();
    mutex.Lock();
    EXPECT_TRUE(mutex.IsLocked());
    mutex.Unlock();
    EXPECT_TRUE(mutex.IsLocked());
    mutex.Unlock();
    EXPECT_FALSE(mutex.IsLocked());
}

TEST(ZoMutex, ReleasingAMutexNotHeldThrowsItsText) {
    ZoMutex mutex;
    EXPECT_EQ(ThrownText(mutex), "ZoMutex::Unlock : ReleaseMutex error");
    mutex.Lock();
    std::string fromOtherThread;
    std::thread other([&] { fromOtherThread = ThrownText(mutex); });
    other.join();
    EXPECT_EQ(fromOtherThread, "ZoMutex::Unlock : ReleaseMutex error");
    mutex.Unlock();
}

TEST(ZoMutex, ExcludesOtherThreads) {
    ZoMutex mutex;
    long counter = 0;
    auto work = [&] {
        for (int i = 0; i < 20000; ++i) {
            ZoMutexLock lock(mutex);
            ++counter;
        }
    };
    std::thread a(work), b(work);
    a.join();
    b.join();
    EXPECT_EQ(counter, 40000);
}
