#include "platform/ZoBufferedFileReader.h"

#include "platform/ZoBufferedFile.h"

ZoBufferedFileReader::~ZoBufferedFileReader() {
    quit.store(true);
    Join();
}

void ZoBufferedFileReader::Setup(ZoBufferedFile* newOwner, uint32_t newSize) {
    owner = newOwner;
    size = newSize;
}

void ZoBufferedFileReader::Run() {
    // No sleep between spans: the file is read as fast as the disk allows,
    // skipping the chunks that Read loaded already.
    for (uint32_t cursor = 0; cursor < size; cursor += SPAN) {
        if (quit.load() || StopRequested() || owner->PendingCount() == 0)
            return;
        const uint32_t end = size - cursor <= SPAN ? size : cursor + SPAN;
        owner->LoadRange(cursor, end);
        if (end == size)
            return; // also keeps the cursor from wrapping near 4 GiB
    }
}
