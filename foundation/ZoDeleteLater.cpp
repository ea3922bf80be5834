#include "foundation/ZoDeleteLater.h"

#include "foundation/ZoArray.h"
#include "foundation/ZoObject.h"

namespace {

// Never destroyed, so that objects may be queued from static destructors.
ZoArray<ZoObject*>& Queue() {
    static ZoArray<ZoObject*>* queue = new ZoArray<ZoObject*>();
    return *queue;
}

} // namespace

void DeleteLater(ZoObject* object) {
    // Queuing twice would delete twice.
    if (object && !Queue().Contains(object))
        Queue().PushBack(object);
}

void FlushDeleteLater() {
    ZoArray<ZoObject*>& queue = Queue();
    // The count is re-read after each deletion: destructors may queue more.
    // Each slot is emptied before its object dies, so an object allocated
    // later at the same address can be queued again.
    for (uint32_t i = 0; i < queue.Count(); ++i) {
        ZoObject* object = queue[i];
        queue[i] = nullptr;
        delete object;
    }
    queue.Truncate(0); // the storage is kept for the next frame
}

unsigned PendingDeleteLaterCount() {
    unsigned pending = 0;
    for (ZoObject* object : Queue())
        pending += object != nullptr;
    return pending;
}
