#include "foundation/ZoMutex.h"

ZoMutex::ZoMutex() {
    pthread_mutexattr_t attributes;
    if (pthread_mutexattr_init(&attributes) != 0)
        throw ZoMutexError("ZoMutex::ZoMutex : CreateMutex error");
    int result = pthread_mutexattr_settype(&attributes, PTHREAD_MUTEX_RECURSIVE);
    if (result == 0)
        result = pthread_mutex_init(&handle, &attributes);
    pthread_mutexattr_destroy(&attributes);
    if (result != 0)
        throw ZoMutexError("ZoMutex::ZoMutex : CreateMutex error");
}

ZoMutex::~ZoMutex() {
    pthread_mutex_destroy(&handle);
}

void ZoMutex::Lock() {
    if (pthread_mutex_lock(&handle) != 0)
        throw ZoMutexError("ZoMutex::Lock : WaitForSingleObject error");
    if (depth++ == 0) {
        owner.store(std::this_thread::get_id());
        locked.store(true);
    }
}

void ZoMutex::Unlock() {
    // Only the holder may release; the bookkeeping is updated while the lock
    // is still held so that the next holder never sees stale values.
    if (owner.load() != std::this_thread::get_id() || depth == 0)
        throw ZoMutexError("ZoMutex::Unlock : ReleaseMutex error");
    if (--depth == 0) {
        owner.store(std::thread::id());
        locked.store(false);
    }
    if (pthread_mutex_unlock(&handle) != 0)
        throw ZoMutexError("ZoMutex::Unlock : ReleaseMutex error");
}
