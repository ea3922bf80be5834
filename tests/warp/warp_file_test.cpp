// Loading `.wp` files: pack-then-load round trips, the cube geometry, and
// corrupt files refused without touching the warp.
#include "foundation/ZoStream.h"
#include "render/ZoBlockPicture.h"
#include "render/ZoImg.h"
#include "support/TempDir.h"
#include "support/WarpTestFiles.h"
#include "warp/ZoCubeGeometry.h"
#include "warp/ZoWarp.h"
#include "warp/ZoWarpFileReader.h"
#include <functional>
#include <gtest/gtest.h>

namespace {

std::string WriteWarp(const zotest::TempDir& dir, const std::string& name,
                      const std::string& bytes) {
    return dir.WriteFile(name, bytes);
}

// EXPECT_FLOAT_EQ allows a few units in the last place, so corners computed by different paths
// still match.
void ExpectCorner(const ZoVector3f32& v, float x, float y, float z) {
    EXPECT_FLOAT_EQ(v.x, x);
    EXPECT_FLOAT_EQ(v.y, y);
    EXPECT_FLOAT_EQ(v.z, z);
}

// The pixel at (x, y) from the top left of a decoded (bottom-row-first) picture.
zotools::Rgba DecodedPixel(const ZoImg& img, uint32_t x, uint32_t yFromTop) {
    const uint32_t bpp = img.format == ZoPixelFormat::RGBA8 ? 4 : 3;
    // Decoded rows are stored bottom first, so the row is flipped. For example, height 16 and
    // yFromTop 8 read stored row 7.
    const uint8_t* p = img.data + ((img.height - 1 - yFromTop) * img.width + x) * bpp;
    // Three-channel pictures report an opaque alpha, so RGB and RGBA formats compare through the
    // same Near.
    return {p[0], p[1], p[2], uint8_t(bpp == 4 ? p[3] : 255)};
}

// The tolerance is inclusive and applies to all four channels, alpha included.
bool Near(const zotools::Rgba& a, const zotools::Rgba& b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance && std::abs(a.a - b.a) <= tolerance;
}

} // namespace

TEST(CubeGeometry, BlockOneZeroOfFaceTwoOnTwoByTwoGrid) {
    ZoVector3f32 c[4];
    ASSERT_TRUE(ZoCubeGeometry::CellCorners(2, 1, 0, 2, 2, c));
    // The cube spans -500 to 500 on each axis, so on a 2 x 2 grid every cell is 500 units wide.
    ExpectCorner(c[0], 0, -500, 500);
    ExpectCorner(c[1], -500, -500, 500);
    ExpectCorner(c[2], -500, 0, 500);
    ExpectCorner(c[3], 0, 0, 500);
}

TEST(CubeGeometry, ThreeByThreeCellsShareTheirEdgesExactly) {
    ZoVector3f32 left[4], right[4], above[4];
    ASSERT_TRUE(ZoCubeGeometry::CellCorners(3, 0, 0, 3, 3, left));
    ASSERT_TRUE(ZoCubeGeometry::CellCorners(3, 1, 0, 3, 3, right));
    ASSERT_TRUE(ZoCubeGeometry::CellCorners(3, 0, 1, 3, 3, above));
    // Exact equality, not a tolerance: neighbouring cells must compute shared corners identically,
    // or the faces would show gaps.
    EXPECT_EQ(left[1], right[0]);
    EXPECT_EQ(left[2], right[3]);
    EXPECT_EQ(left[3], above[0]);
    ZoVector3f32 last[4];
    ASSERT_TRUE(ZoCubeGeometry::CellCorners(3, 2, 2, 3, 3, last));
    // The last cell's far corner lands exactly on a cube corner, so the divisions add up without
    // drift.
    ExpectCorner(last[2], 500, 500, -500);
}

TEST(CubeGeometry, EmptyGridAndBadFaceAreRefused) {
    ZoVector3f32 c[4];
    // A zero width, a zero height and face 6 are refused, since faces run 0 to 5.
    EXPECT_FALSE(ZoCubeGeometry::CellCorners(0, 0, 0, 0, 2, c));
    EXPECT_FALSE(ZoCubeGeometry::CellCorners(0, 0, 0, 2, 0, c));
    EXPECT_FALSE(ZoCubeGeometry::CellCorners(6, 0, 0, 2, 2, c));
}

class WarpRoundTrip : public ::testing::TestWithParam<const char*> {};

TEST_P(WarpRoundTrip, PackedWarpLoadsWithItsBlocksEntriesAndPictures) {
    zotest::TempDir dir;
    const std::string format = GetParam();
    const std::string path =
        WriteWarp(dir, "w.wp", zotools::WarpFileBytes(zotest::MakeTestWarp(format, 2, 32)));
    ZoWarp warp;
    ASSERT_TRUE(warp.Load(path.c_str()));
    EXPECT_TRUE(warp.IsLoaded());
    EXPECT_EQ(warp.Header().format, format.c_str());
    // The count is 6 faces times a 2 x 2 grid.
    ASSERT_EQ(warp.Blocks().Count(), 24u);
    // Blocks are stored face by face, four per face here. Index 9 is the second block of face 2,
    // the same cell that CubeGeometry checks.
    EXPECT_EQ(warp.Blocks()[4 * 2 + 1].face, 2u);
    ExpectCorner(warp.Blocks()[4 * 2 + 1].vertices[0], 0, -500, 500);

    ASSERT_EQ(warp.Entries().Count(), 2u);
    const ZoWarp::AnimData& anim = warp.Entries()[0];
    EXPECT_EQ(anim.name, "anim");
    EXPECT_EQ(anim.frameCount, 3u);
    EXPECT_EQ(anim.partCount, 2u);
    ASSERT_EQ(anim.frames.Count(), 3u);
    EXPECT_EQ(anim.frames[0].blocks.Count(), 2u);
    EXPECT_EQ(anim.frames[1].blocks.Count(), 1u); // its second part is empty
    EXPECT_EQ(anim.frames[0].pickMesh.TriangleCount(), 8u);
    EXPECT_EQ(anim.frames[0].pickMesh.name, "anim");
    const ZoWarp::AnimData& object = warp.Entries()[1];
    // Only "ob" is compared, so the trailing zero bytes must not reach the name.
    EXPECT_EQ(object.name, "ob"); // padded with zero bytes in the file
    EXPECT_EQ(object.frameCount, 1u);
    EXPECT_FALSE(object.shown);
    // An object that is not yet shown has endFrame equal to its frame count.
    EXPECT_EQ(object.endFrame, 1u);

    // Face 3, block (0, 1) is the top-left quarter of its picture: white.
    ZoImg img;
    // Index 14 is the third block of face 3. The asserts pin it at (0, 1), so within a face x runs
    // first, then y.
    const ZoWarpBloc& topLeft = warp.Blocks()[3 * 4 + 2];
    ASSERT_EQ(topLeft.x, 0u);
    ASSERT_EQ(topLeft.y, 1u);
    ASSERT_TRUE(warp.File().Seek(topLeft.offset));
    ASSERT_TRUE(ZoBlockPicture::Load(warp.File(), warp.Header().format, img));
    // A face size of 32 on a 2 x 2 grid gives 16-pixel blocks.
    EXPECT_EQ(img.width, 16u);
    // A tolerance of 12 absorbs jpeg loss at the sampled pixel.
    EXPECT_TRUE(Near(DecodedPixel(img, 8, 8), {255, 255, 255, 255}, 12));
    ZoImg other;
    const ZoWarpBloc& bottomRight = warp.Blocks()[3 * 4 + 1];
    ASSERT_TRUE(warp.File().Seek(bottomRight.offset));
    ASSERT_TRUE(ZoBlockPicture::Load(warp.File(), warp.Header().format, other));
    EXPECT_TRUE(Near(DecodedPixel(other, 8, 8), zotest::WarpFaceColor(3), 12));
}

INSTANTIATE_TEST_SUITE_P(Formats, WarpRoundTrip,
                         ::testing::Values("jpeg", "jpeg.zlib", "png", "jpg", "jpg.zlib"));

TEST(WarpLoad, SamePathTwiceReadsOnceAndMissingFileKeepsTheWarp) {
    zotest::TempDir dir;
    const std::string path =
        WriteWarp(dir, "a.wp", zotools::WarpFileBytes(zotest::MakeTestWarp("png", 1, 8)));
    ZoWarp warp;
    ASSERT_TRUE(warp.Load(path.c_str()));
    // The marker value shows whether the second Load rebuilt the entries.
    warp.Entries()[0].loops = 7; // a reload would reset it
    EXPECT_TRUE(warp.Load(path.c_str()));
    EXPECT_EQ(warp.Entries()[0].loops, 7);
    // A failed load of another path must keep the previous content and path.
    EXPECT_FALSE(warp.Load((dir.Path() + "/missing.wp").c_str()));
    EXPECT_TRUE(warp.IsLoaded());
    EXPECT_EQ(warp.Blocks().Count(), 6u);
    EXPECT_EQ(ZoString(warp.path), ZoPath(path.c_str()));
}

TEST(WarpLoad, ZeroGridsLoadWithoutBlocksOrCells) {
    zotest::TempDir dir;
    // n = 0 leaves the face grid empty. The two fields set next zero the pick and animation grids
    // as well.
    zotools::WarpPackage package = zotest::MakeTestWarp("png", 0, 8);
    package.pickCellsX = 0;
    package.animBlocksY = 0;
    ZoWarp warp;
    ASSERT_TRUE(warp.Load(WriteWarp(dir, "z.wp", zotools::WarpFileBytes(package)).c_str()));
    EXPECT_EQ(warp.Blocks().Count(), 0u);
    EXPECT_EQ(warp.Entries()[0].frames[0].blocks.Count(), 0u);
    EXPECT_EQ(warp.Entries()[0].frames[0].pickMesh.TriangleCount(), 0u);
}

namespace {
struct Corruption {
    const char* what;
    std::function<void(std::string&)> apply;
};

// Writes a little-endian 32-bit value over four existing bytes, so `at + 3` must already lie
// inside the string.
void PutU32(std::string& bytes, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = char((v >> (8 * i)) & 0xff);
}

// Header layout of the test warp ("png"): 6 + 4 + 1 + 3 bytes, then the
// seven grid and count fields.
const size_t kBlocksX = 14, kAnimCount = 22, kFirstFace = 42;
} // namespace

TEST(WarpLoad, CorruptFilesAreRefusedAndLeaveTheWarpAsItWas) {
    zotest::TempDir dir;
    const std::string good = zotools::WarpFileBytes(zotest::MakeTestWarp("png", 1, 8));
    // Reads the little-endian 16-bit value at bytes 6 and 7. The "cut in the animations" case then
    // truncates three bytes before that offset.
    const uint32_t dataBase = uint8_t(good[6]) | uint8_t(good[7]) << 8;
    const std::vector<Corruption> cases = {
        {"empty file", [](std::string& b) { b.clear(); }},
        {"cut in the header", [](std::string& b) { b.resize(20); }},
        {"cut in the faces", [](std::string& b) { b.resize(kFirstFace + 5); }},
        {"cut in the animations", [&](std::string& b) { b.resize(dataBase - 3); }},
        {"format longer than the file",
         [](std::string& b) {
             b.resize(11);
             // Byte 10 becomes 200 while the file ends right there, so the format name cannot fit.
             b[10] = char(200);
         }},
        {"huge block grid",
         [](std::string& b) {
             // 0x10000 squared is 2^32 blocks per face.
             PutU32(b, kBlocksX, 0x10000);
             PutU32(b, kBlocksX + 4, 0x10000);
         }},
        {"grid product overflowing 32 bits",
         [](std::string& b) {
             // 0x80000000 times 2 is 2^32, which wraps to 0 in 32-bit arithmetic.
             PutU32(b, kBlocksX, 0x80000000u);
             PutU32(b, kBlocksX + 4, 2);
         }},
        {"grid whose byte count wraps in 64 bits",
         [](std::string& b) {
             // 2^30 squared is 2^60 blocks per face. Across six faces of 9-byte records that is 54
             // * 2^60 bytes, past 2^64 = 16 * 2^60.
             PutU32(b, kBlocksX, 1u << 30);
             PutU32(b, kBlocksX + 4, 1u << 30);
         }},
        {"huge animation count", [](std::string& b) { PutU32(b, kAnimCount, 0xffffffffu); }},
        {"face index 6", [](std::string& b) { b[kFirstFace] = 6; }},
        {"block outside its grid", [](std::string& b) { b[kFirstFace + 1] = 3; }},
        {"picture offset past the end",
         [](std::string& b) { PutU32(b, kFirstFace + 5, 0xfffffff0u); }},
        {"huge frame count without parts",
         [&](std::string& b) {
             // The fields start past the six 9-byte block records of the 1 x 1 grid. The byte
             // after the frame count is cleared so that no parts follow.
             PutU32(b, kFirstFace + 6 * 9 + 4, 0xfffffff0u);
             b[kFirstFace + 6 * 9 + 8] = 0;
         }},
        {"huge frame count",
         [&](std::string& b) { PutU32(b, kFirstFace + 6 * 9 + 4, 0x7fffffff); }},
    };
    for (const Corruption& c : cases) {
        SCOPED_TRACE(c.what);
        ZoWarp warp;
        // first.wp is rewritten each round, so every case starts from the same good warp.
        const std::string firstPath = WriteWarp(dir, "first.wp", good);
        ASSERT_TRUE(warp.Load(firstPath.c_str()));
        std::string bytes = good;
        c.apply(bytes);
        // Each corrupt file must fail without changing the path, blocks or entries that were
        // loaded from first.wp.
        EXPECT_FALSE(warp.Load(WriteWarp(dir, "bad.wp", bytes).c_str()));
        EXPECT_TRUE(warp.IsLoaded());
        EXPECT_EQ(ZoString(warp.path), ZoPath(firstPath.c_str()));
        EXPECT_EQ(warp.Blocks().Count(), 6u);
        EXPECT_EQ(warp.Entries().Count(), 2u);
    }
}

TEST(WarpLoad, AnAbandonedLoadIsNeverMarkedLoaded) {
    zotest::TempDir dir;
    const std::string path =
        WriteWarp(dir, "a.wp", zotools::WarpFileBytes(zotest::MakeTestWarp("png", 1, 8)));
    ZoFile file;
    ASSERT_TRUE(file.Open_2(path.c_str(), ZoFile::READ));
    // The scene controller sets the flag while the reader runs; the reader
    // polls it in every loop.
    const bool abandoned = true;
    ZoWarpFileContent content;
    // The flag is already set when Read starts, so the reader's first poll stops it before any
    // content is complete.
    ZoWarpFileReader reader(file, file.Size(), &abandoned);
    EXPECT_FALSE(reader.Read(content));
}

TEST(WarpBloc, SeekFailureLeavesTheBlockUntexturedAndIsNotRetried) {
    // The stream holds only four bytes, so any offset from 4 upward lies past its end.
    ZoString stream("\x89PNG", 4);
    ZoWarpBloc block;
    block.offset = 1000; // past the end: the seek fails
    EXPECT_FALSE(block.LoadTexture(stream, "png"));
    EXPECT_FALSE(block.HasTexture());
    EXPECT_TRUE(block.unreadable);
    // UnloadTexture clears the unreadable mark, so a failed block gets another chance after a
    // reload.
    block.UnloadTexture(); // a later reload may try again
    EXPECT_FALSE(block.unreadable);
}
