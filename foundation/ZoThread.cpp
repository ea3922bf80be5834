/*
 * Runs Run() on a std::thread, with the `running` and `stopRequested` flags guarded by `mutex`.
 * Start() first stops and joins any earlier thread, then sets both flags before the new thread
 * exists, so IsRunning() is true at once.
 */
#include "foundation/ZoThread.h"

#include "foundation/ZoLog.h"

#include <system_error>

namespace {
// Set when a thread body destroys its own object, so that the thread entry
// does not touch the object after Run() returns.
thread_local bool destroyedByOwnThread = false;
} // namespace

ZoThread::~ZoThread() {
    // When the body deletes its own object, Join must detach rather than join itself, and the flag
    // keeps Entry from locking the freed mutex.
    if (thread.joinable() && thread.get_id() == std::this_thread::get_id())
        destroyedByOwnThread = true;
    RequestStop();
    Join();
}

void ZoThread::Start() {
    RequestStop();
    Join();
    {
        ZoMutexLock lock(mutex);
        running = true;
        stopRequested = false;
    }
    try {
        thread = std::thread(&ZoThread::Entry, this);
    } catch (const std::system_error&) {
        Log("ERROR; return code from CreateThread() is %d\n", 0);
        ZoMutexLock lock(mutex);
        running = false;
    }
}

void ZoThread::Entry() {
    Run();
    if (destroyedByOwnThread)
        return;
    ZoMutexLock lock(mutex);
    running = false;
}

void ZoThread::RequestStop() {
    ZoMutexLock lock(mutex);
    stopRequested = true;
}

void ZoThread::Join() {
    if (!thread.joinable())
        return;
    // Joining from the thread itself would throw std::system_error, so that case detaches instead.
    if (thread.get_id() == std::this_thread::get_id())
        thread.detach();
    else
        thread.join();
}

bool ZoThread::StopRequested() {
    ZoMutexLock lock(mutex);
    return stopRequested;
}

bool ZoThread::IsRunning() {
    ZoMutexLock lock(mutex);
    return running;
}
