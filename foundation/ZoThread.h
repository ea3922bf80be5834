#pragma once

#include "foundation/ZoMutex.h"

#include <thread>

// Base of the worker threads (the buffered file's read-ahead, streamed
// music). A subclass implements Run(), the thread body, and polls
// StopRequested() in its loop.
//
// Owners call Join() (directly or through their own Close/Stop) before the
// object dies: the destructor also stops and joins as a last resort, but by
// then the subclass part of the object is already gone.
class ZoThread {
public:
    ZoThread() = default;
    virtual ~ZoThread();
    ZoThread(const ZoThread&) = delete;
    ZoThread& operator=(const ZoThread&) = delete;

    // Stops and joins a previous run, then starts Run() on a new thread. The
    // stop request is cleared before the new thread exists, so the body never
    // sees the request that ended the previous run.
    void Start();
    void RequestStop();
    // Waits for the current thread to end. Called from the thread itself it
    // cannot wait: the thread is let go and ends on its own.
    void Join();

    bool StopRequested();
    // True from Start until Run() returns.
    bool IsRunning();

protected:
    virtual void Run() = 0;

    // Guards `running` and `stopRequested`.
    ZoMutex mutex;

private:
    void Entry();

    std::thread thread;
    bool running = false;
    bool stopRequested = false;
};
