#pragma once

#include "platform/ZoBufferedFileReader.h"
#include "platform/ZoFile.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

// A read-only file held whole in memory. Opening it starts a reader thread
// that loads the file ahead, front to back; a Read that reaches chunks the
// reader has not loaded yet loads them itself, so reads never wait for the
// whole file. Once everything is loaded a Read is a plain copy.
//
// Each chunk of CHUNK_SIZE bytes is loaded exactly once, by whichever thread
// claims it first; runs of chunks are loaded with one positioned read, and
// nothing is locked.
class ZoBufferedFile : public ZoFile {
public:
    static const uint32_t CHUNK_SIZE = 2048;

    struct Chunk {
        uint32_t offset;
        uint32_t length;
        uint32_t pending; // 1 until loaded, then 0
    };

    ZoBufferedFile();
    ~ZoBufferedFile() override;

    bool Open_2(const ZoString& path, int mode) override;
    bool IsOpen() override { return inner.IsOpen(); }
    // Stops and joins the reader before anything is freed.
    void Close() override;

    uint32_t Write(const void* data, uint32_t count) override;
    uint32_t Read(void* data, uint32_t count) override;
    // Succeeds only for a position inside the file (not at its end).
    bool Seek(uint32_t newPosition) override;
    uint32_t Tell() override { return position; }
    bool Eof() override { return position >= size; }
    uint32_t Size() override { return size; }

    // Without read-ahead, chunks are loaded only by Read. On by default; the
    // choice applies from the next Open_2.
    void SetReadAhead(bool enabled) { readAhead = enabled; }
    uint32_t PendingCount() const { return pendingCount.load(std::memory_order_acquire); }
    uint32_t ChunkCount() const { return uint32_t(chunks.size()); }
    // A copy of one record; all zero past the end of the table.
    Chunk ChunkAt(uint32_t index) const;

private:
    friend class ZoBufferedFileReader;

    enum ChunkState : uint8_t { PENDING, LOADING, LOADED };

    bool AllocateContent();
    void BuildChunkTable();
    // Makes the bytes [start, end) resident: claims the pending chunks of
    // the range and loads them, then waits for those another thread is
    // loading.
    void LoadRange(uint32_t start, uint32_t end);
    // Loads chunks [first, last] claimed by this thread with one read.
    void LoadClaimed(uint32_t first, uint32_t last);
    bool Claim(uint32_t index);

    ZoFile inner;
    unsigned char* content = nullptr;
    ZoBufferedFileReader reader;
    // One record per chunk, in file order, allocated once at opening (a
    // long video has tens of thousands of chunks), and the chunks' states.
    std::vector<Chunk> chunks;
    std::unique_ptr<std::atomic<uint8_t>[]> states;
    std::atomic<uint32_t> pendingCount{0};
    uint32_t size = 0;
    uint32_t chunkSize = CHUNK_SIZE;
    bool readAhead = true;
};
