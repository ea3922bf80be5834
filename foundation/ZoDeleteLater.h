#pragma once

class ZoObject;

// The end-of-frame deletion queue. An object that may still be in use by a
// running callback (a screen closing itself from its own button) is queued
// here and deleted by FlushDeleteLater, the last step of the frame.
// A null object, or one already waiting in the queue, is ignored.
void DeleteLater(ZoObject* object);

// Deletes every queued object, in queue order. Objects queued by the
// destructors are deleted in the same flush. The queue's storage is kept.
void FlushDeleteLater();

// Number of objects waiting in the queue.
unsigned PendingDeleteLaterCount();
