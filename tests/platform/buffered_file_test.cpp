/*
 * Exercises ZoBufferedFile, a read-only file split into CHUNK_SIZE pieces that are loaded when a
 * read touches them, or ahead of time by a background reader. With read-ahead off, the tests
 * inspect the chunk table and each chunk's pending flag to see what a read loaded. With it on,
 * they read across chunk edges, wait for the reader, and close, reopen or destroy the file while
 * it runs. Pattern supplies each size's expected bytes.
 */
#include <gtest/gtest.h>

#include "platform/ZoBufferedFile.h"
#include "support/TempDir.h"

#include <map>
#include <string>
#include <thread>

namespace {

const uint32_t CHUNK = ZoBufferedFile::CHUNK_SIZE;
// 16 MiB is 8192 chunks of 2048 bytes, so BIG has 8196 chunks and its last one holds 5 bytes.
const uint32_t BIG = 16 * 1024 * 1024 + 3 * CHUNK + 5; // above 16 MiB, odd tail

// Bytes that differ from chunk to chunk, so a chunk loaded at the wrong
// offset shows. Made once per size: the big one is costly in debug builds.
const std::string& Pattern(uint32_t size) {
    // std::map keeps element addresses stable, so returned references stay valid as other sizes
    // are added.
    static std::map<uint32_t, std::string> made;
    std::string& bytes = made[size];
    if (bytes.size() == size && size > 0)
        return bytes;
    bytes.assign(size, '\0');
    char* out = &bytes[0];
    for (uint32_t i = 0; i < size; ++i)
        out[i] = char((i * 7 + i / CHUNK * 13) & 0xff);
    return bytes;
}

class BufferedFileTest : public ::testing::Test {
protected:
    std::string Write(uint32_t size) {
        std::string name = "file" + std::to_string(size) + ".bin";
        dir.WriteFile(name, Pattern(size));
        return dir.Path() + "/" + name;
    }

    std::string ReadAt(ZoBufferedFile& file, uint32_t offset, uint32_t count) {
        std::string out(count, '\0');
        EXPECT_TRUE(file.Seek(offset)) << offset;
        // Shrinks the result to the count Read delivered, so a read cut short by the end of the
        // file comes back shorter.
        out.resize(file.Read(&out[0], count));
        return out;
    }

    zotest::TempDir dir;
};

} // namespace

TEST_F(BufferedFileTest, ChunkTableCoversTheFileIn2048ByteChunks) {
    struct Case {
        uint32_t size;
        uint32_t chunks;
        uint32_t lastOffset;
        uint32_t lastLength;
    };
    const Case cases[] = {
        {1, 1, 0, 1},
        {2047, 1, 0, 2047},
        {2048, 1, 0, 2048},
        {2049, 2, 2048, 1},
        {4096, 2, 2048, 2048},
        {5000, 3, 4096, 904},
        {BIG, BIG / CHUNK + 1, BIG / CHUNK * CHUNK, BIG % CHUNK},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        ZoBufferedFile file;
        // With the background reader off, chunks load only on reads, so the pending counts stay as
        // they were at open.
        file.SetReadAhead(false);
        ASSERT_TRUE(file.Open_2(Write(c.size).c_str(), ZoFile::READ));
        EXPECT_EQ(file.Size(), c.size);
        ASSERT_EQ(file.ChunkCount(), c.chunks);
        EXPECT_EQ(file.PendingCount(), c.chunks);
        ZoBufferedFile::Chunk last = file.ChunkAt(c.chunks - 1);
        EXPECT_EQ(last.offset, c.lastOffset);
        EXPECT_EQ(last.length, c.lastLength);
        EXPECT_EQ(last.pending, 1u);
    }
}

TEST_F(BufferedFileTest, ReadLoadsOnlyTheChunksItTouches) {
    ZoBufferedFile file;
    file.SetReadAhead(false);
    ASSERT_TRUE(file.Open_2(Write(5000).c_str(), ZoFile::READ));
    // Bytes 2040 to 2049 span chunks 0 and 1, which load. Chunk 2 stays pending until the read at
    // 4999, which returns its one remaining byte.
    EXPECT_EQ(ReadAt(file, 2040, 10), Pattern(5000).substr(2040, 10));
    EXPECT_EQ(file.Tell(), 2050u);
    EXPECT_EQ(file.ChunkAt(0).pending, 0u);
    EXPECT_EQ(file.ChunkAt(1).pending, 0u);
    EXPECT_EQ(file.ChunkAt(2).pending, 1u);
    EXPECT_EQ(file.PendingCount(), 1u);
    EXPECT_EQ(ReadAt(file, 4999, 100), Pattern(5000).substr(4999));
    EXPECT_EQ(file.PendingCount(), 0u);
}

TEST_F(BufferedFileTest, ReadsAcrossChunkEdgesWhileTheReaderRuns) {
    for (uint32_t size : {0u, 1u, 2047u, 2048u, 2049u, BIG}) {
        SCOPED_TRACE(size);
        const std::string& expected = Pattern(size);
        ZoBufferedFile file;
        ASSERT_TRUE(file.Open_2(Write(size).c_str(), ZoFile::READ));
        // Straddle the edges near the end first, where the reader has not
        // been yet, then read everything in uneven steps.
        for (uint32_t edge : {size / CHUNK * CHUNK, CHUNK, 2 * CHUNK}) {
            if (edge > 0 && edge < size) {
                EXPECT_EQ(ReadAt(file, edge - 1, 3), expected.substr(edge - 1, 3));
            }
        }
        std::string all;
        // A seek to the size itself is refused, as in the 5000-byte case below; for an empty file
        // that would be offset 0.
        if (size > 0) {
            ASSERT_TRUE(file.Seek(0));
        }
        // 3001 is not a multiple of 2048, so successive reads start and end at varying places
        // within chunks.
        char block[3001];
        while (uint32_t got = file.Read(block, sizeof(block)))
            all.append(block, got);
        EXPECT_TRUE(all == expected);
        EXPECT_TRUE(file.Eof());
        EXPECT_EQ(file.Read(block, 1), 0u);
    }
}

TEST_F(BufferedFileTest, ReaderLoadsTheWholeFileAhead) {
    ZoBufferedFile file;
    ASSERT_TRUE(file.Open_2(Write(BIG).c_str(), ZoFile::READ));
    while (file.PendingCount() != 0)
        std::this_thread::yield();
    std::string all(BIG, '\0');
    EXPECT_EQ(file.Read(&all[0], BIG), BIG);
    EXPECT_TRUE(all == Pattern(BIG));
}

TEST_F(BufferedFileTest, SeekStaysInsideTheFileAndWritingIsRefused) {
    ZoBufferedFile file;
    ASSERT_TRUE(file.Open_2(Write(5000).c_str(), ZoFile::READ));
    // Only offsets up to size − 1 are accepted.
    EXPECT_FALSE(file.Seek(5000));
    ASSERT_TRUE(file.Seek(4999));
    char bytes[4];
    EXPECT_EQ(file.Read(bytes, 4), 1u);
    EXPECT_EQ(bytes[0], Pattern(5000)[4999]);
    EXPECT_TRUE(file.Eof());
    EXPECT_EQ(file.Write("x", 1), 0u);
}

TEST_F(BufferedFileTest, ClosingOrDestroyingWhileTheReaderRunsIsSafe) {
    std::string path = Write(BIG);
    ZoBufferedFile file;
    for (int round = 0; round < 5; ++round) {
        ASSERT_TRUE(file.Open_2(path.c_str(), ZoFile::READ));
        char byte;
        file.Read(&byte, 1);
        file.Close();
        EXPECT_FALSE(file.IsOpen());
        EXPECT_EQ(file.Size(), 0u);
        EXPECT_EQ(file.ChunkCount(), 0u);
        EXPECT_EQ(file.Read(&byte, 1), 0u);
    }
    // Reopening without closing stops the previous reader first.
    ASSERT_TRUE(file.Open_2(path.c_str(), ZoFile::READ));
    ASSERT_TRUE(file.Open_2(path.c_str(), ZoFile::READ));
    EXPECT_EQ(ReadAt(file, BIG - 2, 2), Pattern(BIG).substr(BIG - 2));
    auto doomed = std::make_unique<ZoBufferedFile>();
    ASSERT_TRUE(doomed->Open_2(path.c_str(), ZoFile::READ));
    doomed.reset();
}

TEST_F(BufferedFileTest, MissingFileFailsAndStaysClosed) {
    ZoBufferedFile file;
    testing::internal::CaptureStdout();
    // The exact line ZoFile::Open_2 prints for a missing path is checked. The failed file then
    // acts as closed: reads give 0 and Eof is true.
    EXPECT_FALSE(file.Open_2("no/such/file.ogv", ZoFile::READ));
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "[ZoFile::Open_2] Le fichier no/such/file.ogv n'existe pas.\n");
    EXPECT_FALSE(file.IsOpen());
    char byte;
    EXPECT_EQ(file.Read(&byte, 1), 0u);
    EXPECT_TRUE(file.Eof());
}
