#pragma once

#include "foundation/ZoMutex.h"
#include "platform/ZoBufferedFileReader.h"
#include "platform/ZoFile.h"

#include <cstdint>
#include <vector>

// A read-only file held whole in memory. Opening it starts a reader thread
// that loads the file ahead in chunks of 2048 bytes; a Read that reaches
// chunks the reader has not loaded yet loads them itself, so reads never
// wait for the whole file.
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
    uint32_t PendingCount();
    uint32_t ChunkCount() const { return uint32_t(chunks.size()); }
    // A copy of one record; all zero past the end of the table.
    Chunk ChunkAt(uint32_t index);

private:
    friend class ZoBufferedFileReader;

    bool AllocateContent();
    void BuildChunkTable();
    // Loads the chunk holding `offset` unless it is loaded already; answers
    // the offset where the next chunk begins. Takes the mutex.
    uint32_t LoadChunkAt(uint32_t offset);
    // For the reader: false when nothing is pending any more.
    bool LoadAheadAt(uint32_t offset);
    void LoadChunkLocked(Chunk& chunk);

    ZoFile inner;
    ZoMutex mutex; // guards the chunk records, pendingCount and the inner file
    unsigned char* content = nullptr;
    ZoBufferedFileReader reader;
    // One record per chunk, in file order, allocated once at opening (a
    // long video has tens of thousands of chunks).
    std::vector<Chunk> chunks;
    uint32_t size = 0;
    uint32_t chunkSize = CHUNK_SIZE;
    uint32_t pendingCount = 0;
    bool readAhead = true;
};
