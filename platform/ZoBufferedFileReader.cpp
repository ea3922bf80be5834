#include "platform/ZoBufferedFileReader.h"

#include "platform/ZoBufferedFile.h"

ZoBufferedFileReader::~ZoBufferedFileReader() {
    quit.store(true);
    Join();
}

void ZoBufferedFileReader::Setup(ZoBufferedFile* newOwner, uint32_t newSize, uint32_t newStep) {
    owner = newOwner;
    size = newSize;
    step = newStep;
}

void ZoBufferedFileReader::Run() {
    // No sleep between chunks: the file is read as fast as the disk allows,
    // skipping the chunks that Read loaded already.
    for (uint32_t cursor = 0; cursor < size && step > 0; cursor += step) {
        if (quit.load() || StopRequested())
            return;
        if (!owner->LoadAheadAt(cursor))
            return;
        if (size - cursor <= step)
            return; // that was the last chunk; also keeps the cursor from wrapping
    }
}
