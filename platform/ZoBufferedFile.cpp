#include "platform/ZoBufferedFile.h"

#include "foundation/ZoLog.h"

#include <cstdlib>
#include <cstring>

ZoBufferedFile::ZoBufferedFile() = default;

ZoBufferedFile::~ZoBufferedFile() {
    Close();
}

bool ZoBufferedFile::Open_2(const ZoString& newPath, int newMode) {
    Close();
    if (!inner.Open_2(newPath, newMode))
        return false;
    path = newPath;
    mode = newMode;
    size = inner.Size();
    if (!AllocateContent()) {
        Log("[ZoBufferedFile::Open_2] Not enough memory to read %s.\n", newPath.CStr());
        Close();
        return false;
    }
    reader.Setup(this, size, chunkSize);
    BuildChunkTable();
    pendingCount = uint32_t(chunks.size());
    reader.SetQuit(false);
    if (readAhead && pendingCount > 0)
        reader.Start();
    return true;
}

bool ZoBufferedFile::AllocateContent() {
    if (size == 0)
        return true;
    // Zero-filled, so that a chunk the disk delivers short never exposes
    // uninitialised memory.
    content = static_cast<unsigned char*>(std::calloc(size, 1));
    return content != nullptr;
}

void ZoBufferedFile::BuildChunkTable() {
    chunks.reserve(size / chunkSize + 1);
    for (uint32_t offset = 0; offset < size; offset += chunkSize) {
        uint32_t length = size - offset < chunkSize ? size - offset : chunkSize;
        chunks.push_back(Chunk{offset, length, 1});
        if (size - offset <= chunkSize)
            break; // last chunk; also keeps the offset from wrapping near 4 GiB
    }
}

void ZoBufferedFile::Close() {
    reader.SetQuit(true);
    reader.Join();
    inner.Close();
    std::free(content);
    content = nullptr;
    position = 0;
    std::vector<Chunk>().swap(chunks);
    pendingCount = 0;
    size = 0;
    mode = CLOSED;
}

uint32_t ZoBufferedFile::Write(const void*, uint32_t) {
    return 0;
}

void ZoBufferedFile::LoadChunkLocked(Chunk& chunk) {
    if (!chunk.pending)
        return;
    inner.Seek(chunk.offset);
    inner.Read(content + chunk.offset, chunk.length);
    chunk.pending = 0;
    --pendingCount;
}

uint32_t ZoBufferedFile::LoadChunkAt(uint32_t offset) {
    ZoMutexLock lock(mutex);
    Chunk& chunk = chunks[offset / chunkSize];
    LoadChunkLocked(chunk);
    return chunk.offset + chunk.length;
}

bool ZoBufferedFile::LoadAheadAt(uint32_t offset) {
    ZoMutexLock lock(mutex);
    if (pendingCount == 0)
        return false;
    LoadChunkLocked(chunks[offset / chunkSize]);
    return true;
}

uint32_t ZoBufferedFile::Read(void* data, uint32_t count) {
    if (position >= size)
        return 0;
    if (count > size - position)
        count = size - position;
    uint32_t start = position;
    uint32_t end = start + count;
    // Every chunk of the range is checked under the mutex, which also makes
    // the reader's writes to those chunks visible here.
    if (PendingCount() != 0)
        for (uint32_t at = start; at < end;)
            at = LoadChunkAt(at);
    if (count > 0)
        std::memcpy(data, content + start, count);
    position = end;
    return count;
}

bool ZoBufferedFile::Seek(uint32_t newPosition) {
    if (newPosition >= size)
        return false;
    position = newPosition;
    return true;
}

uint32_t ZoBufferedFile::PendingCount() {
    ZoMutexLock lock(mutex);
    return pendingCount;
}

ZoBufferedFile::Chunk ZoBufferedFile::ChunkAt(uint32_t index) {
    ZoMutexLock lock(mutex);
    return index < chunks.size() ? chunks[index] : Chunk{0, 0, 0};
}
