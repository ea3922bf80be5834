#pragma once

#include <atomic>
#include <pthread.h>
#include <stdexcept>
#include <thread>

// What ZoMutex throws when the system refuses a mutex operation. Its text is
// one of "ZoMutex::ZoMutex : CreateMutex error", "ZoMutex::Lock :
// WaitForSingleObject error" or "ZoMutex::Unlock : ReleaseMutex error".
// Nothing catches it: a broken lock ends the program.
class ZoMutexError : public std::runtime_error {
public:
    explicit ZoMutexError(const char* text) : std::runtime_error(text) {}
};

// A lock shared between the main thread and a worker thread. The owning
// thread may lock it again while holding it (each Lock needs its Unlock).
// Unlocking a mutex the calling thread does not hold is refused with an
// exception rather than left undefined.
class ZoMutex {
public:
    ZoMutex();
    ~ZoMutex();
    ZoMutex(const ZoMutex&) = delete;
    ZoMutex& operator=(const ZoMutex&) = delete;

    void Lock();
    void Unlock();

    // True between the first Lock of a holder and its last Unlock. Informative
    // only: another thread may take the lock right after this answers.
    bool IsLocked() const { return locked.load(); }

private:
    std::atomic<bool> locked{false};
    std::atomic<std::thread::id> owner{};
    unsigned depth = 0; // nested locks of the owner; touched only by the owner
    pthread_mutex_t handle;
};

// Holds a ZoMutex for the lifetime of the object.
class ZoMutexLock {
public:
    explicit ZoMutexLock(ZoMutex& mutex) : mutex(mutex) { mutex.Lock(); }
    ~ZoMutexLock() { mutex.Unlock(); }
    ZoMutexLock(const ZoMutexLock&) = delete;
    ZoMutexLock& operator=(const ZoMutexLock&) = delete;

private:
    ZoMutex& mutex;
};
