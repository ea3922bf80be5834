/*
 * Holds a whole read-only file in memory, filled chunk by chunk either by a background reader or
 * on demand by Read. Open_2 allocates zeroed storage for the whole file, builds the chunk table
 * with one atomic state per chunk and may start the reader. Read copies from memory after loading
 * any pending chunks it touches. Each chunk goes from PENDING to LOADING to LOADED once, the claim
 * deciding which thread reads it.
 */
#include "platform/ZoBufferedFile.h"

#include "foundation/ZoLog.h"

#include <cstdlib>
#include <cstring>
#include <thread>
#include <unistd.h>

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
    reader.Setup(this, size);
    BuildChunkTable();
    // The count lets Read skip the chunk checks once everything is in memory.
    pendingCount.store(uint32_t(chunks.size()), std::memory_order_release);
    reader.SetQuit(false);
    // An empty file has no chunks and needs no reader.
    if (readAhead && !chunks.empty())
        reader.Start();
    return true;
}

bool ZoBufferedFile::AllocateContent() {
    if (size == 0)
        return true;
    // Zero-filled, so that a chunk the disk delivers short never exposes
    // uninitialised memory. (Large blocks come zeroed from the system: this
    // costs nothing over malloc.)
    content = static_cast<unsigned char*>(std::calloc(size, 1));
    return content != nullptr;
}

void ZoBufferedFile::BuildChunkTable() {
    chunks.reserve(size / chunkSize + 1);
    for (uint32_t offset = 0; offset < size; offset += chunkSize) {
        // Were chunkSize 4 and the file 10 bytes long, the chunks would be 0..4, 4..8 and 8..10.
        uint32_t length = size - offset < chunkSize ? size - offset : chunkSize;
        chunks.push_back(Chunk{offset, length, 1});
        if (size - offset <= chunkSize)
            break; // last chunk; also keeps the offset from wrapping near 4 GiB
    }
    states.reset(new std::atomic<uint8_t>[chunks.size()]);
    for (size_t i = 0; i < chunks.size(); ++i)
        states[i].store(PENDING, std::memory_order_relaxed);
}

void ZoBufferedFile::Close() {
    reader.SetQuit(true);
    // The reader must have ended before the memory it writes into is freed below.
    reader.Join();
    inner.Close();
    std::free(content);
    content = nullptr;
    position = 0;
    std::vector<Chunk>().swap(chunks);
    states.reset();
    pendingCount.store(0);
    size = 0;
    mode = CLOSED;
}

uint32_t ZoBufferedFile::Write(const void*, uint32_t) {
    return 0;
}

bool ZoBufferedFile::Claim(uint32_t index) {
    uint8_t expected = PENDING;
    // Only one thread wins the swap from PENDING to LOADING, so no chunk is read twice.
    return states[index].compare_exchange_strong(expected, LOADING, std::memory_order_acquire);
}

void ZoBufferedFile::LoadClaimed(uint32_t first, uint32_t last) {
    const uint32_t start = chunks[first].offset;
    const uint32_t end = chunks[last].offset + chunks[last].length;
    const int fd = inner.Descriptor();
    // A positioned read leaves the handle's position alone, so the reader
    // and Read never disturb each other. A short read leaves zeros.
    for (uint32_t at = start; at < end;) {
        const ssize_t got = pread(fd, content + at, end - at, off_t(at));
        if (got <= 0)
            break;
        at += uint32_t(got);
    }
    // Release stores publish the bytes read above to any thread that sees LOADED with acquire.
    for (uint32_t i = first; i <= last; ++i)
        states[i].store(LOADED, std::memory_order_release);
    pendingCount.fetch_sub(last - first + 1, std::memory_order_acq_rel);
}

void ZoBufferedFile::LoadRange(uint32_t start, uint32_t end) {
    const uint32_t first = start / chunkSize;
    const uint32_t last = (end - 1) / chunkSize;
    bool othersLoading = false;
    for (uint32_t i = first; i <= last;) {
        if (!Claim(i)) {
            // A chunk another thread still holds in LOADING is waited for below.
            othersLoading |= states[i].load(std::memory_order_acquire) != LOADED;
            ++i;
            continue;
        }
        uint32_t runEnd = i;
        // Neighbouring chunks that are also won join the run, so one run costs one positioned
        // read.
        while (runEnd < last && Claim(runEnd + 1))
            ++runEnd;
        LoadClaimed(i, runEnd);
        i = runEnd + 1;
    }
    if (!othersLoading)
        return;
    // Another thread is inside one positioned read: wait for it to end.
    for (uint32_t i = first; i <= last; ++i)
        while (states[i].load(std::memory_order_acquire) != LOADED)
            std::this_thread::yield();
}

uint32_t ZoBufferedFile::Read(void* data, uint32_t count) {
    if (position >= size)
        return 0;
    // With a 100-byte file, position 90 and count 20, count drops to 10.
    if (count > size - position)
        count = size - position;
    const uint32_t start = position;
    if (count > 0 && PendingCount() != 0)
        LoadRange(start, start + count);
    if (count > 0)
        std::memcpy(data, content + start, count);
    position = start + count;
    return count;
}

bool ZoBufferedFile::Seek(uint32_t newPosition) {
    // Only positions inside the file are accepted; a position equal to size is refused.
    if (newPosition >= size)
        return false;
    position = newPosition;
    return true;
}

ZoBufferedFile::Chunk ZoBufferedFile::ChunkAt(uint32_t index) const {
    if (index >= chunks.size())
        return Chunk{0, 0, 0};
    Chunk chunk = chunks[index];
    // pending is taken from the live state, so only a LOADED chunk reports 0.
    chunk.pending = states[index].load(std::memory_order_acquire) == LOADED ? 0 : 1;
    return chunk;
}
