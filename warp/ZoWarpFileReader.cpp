/*
 * Parses the directory of a `.wp` file from a stream into a fresh ZoWarpFileContent: a header, six
 * face sections of panorama blocks, then one section per animation made of frames, parts, blocks
 * and pick cells. Every read goes through Bytes, which tracks `position` against `size`, so each
 * parser method continues where the previous one stopped and the order header, faces, animations
 * is fixed. Counts pass through Fits before anything is allocated. Any failure stops the read
 * through Fail, which keeps only the first message. The abandon flag is polled between sections,
 * animations and parts.
 */
#include "warp/ZoWarpFileReader.h"
#include "foundation/ZoStream.h"
#include "warp/ZoCubeGeometry.h"
#include <cstring>

namespace {
const uint32_t kSignatureBytes = 6;
// A block entry is 8 bytes. Its offset is relative to `dataBase`, the value read right after the
// signature.
const uint32_t kBlockEntryBytes = 8; // u16 x, u16 y, u32 offset
const uint32_t kCellEntryBytes = 4;  // u16 x, u16 y
const uint32_t kNameBytes = 4;
} // namespace

ZoWarpFileReader::ZoWarpFileReader(ZoStream& source, uint32_t streamSize, const bool* abandonFlag)
    : stream(source), size(streamSize), abandoned(abandonFlag) {}

// Only the first failure is kept, so the message names the cause and not the failed calls that
// unwind above it. Always returns false, so callers can write `return Fail(...)`.
bool ZoWarpFileReader::Fail(const char* why) {
    if (error.IsEmpty())
        error = why;
    return false;
}

bool ZoWarpFileReader::Bytes(void* out, uint32_t count) {
    // Written as a subtraction so `position + count` cannot wrap. `position` never passes `size`,
    // because it only grows after this check succeeds.
    if (count > size - position)
        return Fail("truncated file");
    if (stream.Read(out, count) != count)
        return Fail("read error");
    position += count;
    return true;
}

bool ZoWarpFileReader::U8(uint32_t& value) {
    uint8_t b = 0;
    if (!Bytes(&b, 1))
        return false;
    value = b;
    return true;
}

bool ZoWarpFileReader::U16(uint32_t& value) {
    uint8_t b[2];
    if (!Bytes(b, 2))
        return false;
    // Little-endian: bytes 0x34, 0x12 give 0x1234.
    value = uint32_t(b[0]) | uint32_t(b[1]) << 8;
    return true;
}

bool ZoWarpFileReader::U32(uint32_t& value) {
    uint8_t b[4];
    if (!Bytes(b, 4))
        return false;
    value = uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
    return true;
}

bool ZoWarpFileReader::Fits(uint64_t count, uint64_t recordSize) {
    // Divided rather than multiplied, so that no product can wrap.
    if (recordSize != 0 && count > uint64_t(size - position) / recordSize)
        return Fail("count larger than the file");
    return true;
}

bool ZoWarpFileReader::Read(ZoWarpFileContent& content) {
    // Clears the error of an earlier Read, so Error() is empty after a success.
    error = ZoString();
    if (!ReadHeader(content) || !ReadFaces(content))
        return false;
    // ReadHeader created one empty entry per animation, and each entry is filled here in file
    // order.
    for (const ZoWarpEntries::Owned& entry : content.animations)
        if (!ReadAnimation(content, *entry))
            return false;
    return true;
}

bool ZoWarpFileReader::ReadHeader(ZoWarpFileContent& c) {
    char signature[kSignatureBytes];
    char formatName[256];
    uint32_t formatLength = 0, animationCount = 0;
    // Reads the signature, the data base, then a one-byte format length. The length is at most
    // 255, so it always fits `formatName`.
    if (!Bytes(signature, kSignatureBytes) || !U32(dataBase) || !U8(formatLength) ||
        !Bytes(formatName, formatLength))
        return false;
    ZoWarpHeader& h = c.header;
    h.format = ZoString(formatName, formatLength);
    if (!U32(h.blocksX) || !U32(h.blocksY) || !U32(animationCount) || !U32(h.animBlocksX) ||
        !U32(h.animBlocksY) || !U32(h.pickCellsX) || !U32(h.pickCellsY))
        return false;
    // Six face sections, then at least a name, a frame count and a part
    // count per animation section.
    const uint64_t perFace = uint64_t(h.blocksX) * h.blocksY; // below 2^64: no wrap
    // Each face section needs at least perFace entries of 8 bytes, so the six sections together
    // need perFace × 48 bytes. A 4 × 4 grid needs 768 bytes left. Each animation needs at least 9
    // bytes.
    if (!Fits(perFace, 6 * kBlockEntryBytes) || !Fits(uint64_t(animationCount), kNameBytes + 4 + 1))
        return false;
    // Resets the blocks, and creates the entries that Read later passes to ReadAnimation.
    c.blocks = ZoArray<ZoWarpBloc>();
    ZoWarpEntries::Owned* entries = c.animations.AppendDefault(animationCount);
    for (uint32_t i = 0; i < animationCount; ++i)
        entries[i].reset(new ZoWarpEntries::AnimData());
    return true;
}

bool ZoWarpFileReader::ReadBlock(uint32_t face, uint32_t nx, uint32_t ny, ZoWarpBloc& block) {
    uint32_t x = 0, y = 0, offset = 0;
    if (!U16(x) || !U16(y) || !U32(offset))
        return false;
    // A grid with a zero side accepts any coordinates, because such blocks get no place.
    if (nx != 0 && ny != 0 && (x >= nx || y >= ny))
        return Fail("block outside its grid");
    // Computed in 64 bits so the sum cannot wrap. With dataBase 100 and offset 50, the picture
    // starts at 150, which must not pass `size`.
    if (uint64_t(dataBase) + offset > size)
        return Fail("picture offset past the end of the file");
    block.offset = dataBase + offset;
    block.Place(face, x, y, nx, ny); // an empty grid gives no place: callers skip it
    return true;
}

bool ZoWarpFileReader::ReadFaces(ZoWarpFileContent& c) {
    const ZoWarpHeader& h = c.header;
    // Because perFace is at most size / 48, the product with the face count in the next line also
    // stays within 32 bits.
    const uint32_t perFace = h.blocksX * h.blocksY; // bounded by the file size above
    // Blocks are stored in file-section order. The face byte of each section decides where its
    // blocks are placed, not its index.
    ZoWarpBloc* block = c.blocks.AppendDefault(perFace * ZoCubeGeometry::kFaceCount);
    for (uint32_t section = 0; section < ZoCubeGeometry::kFaceCount; ++section) {
        if (Abandoned())
            return Fail("abandoned");
        uint32_t face = 0;
        if (!U8(face))
            return false;
        // The face index is read from the file, so it is checked before ReadBlock places anything
        // with it.
        if (face >= ZoCubeGeometry::kFaceCount)
            return Fail("face index above 5");
        for (uint32_t i = 0; i < perFace; ++i)
            if (!ReadBlock(face, h.blocksX, h.blocksY, *block++))
                return false;
    }
    return true;
}

bool ZoWarpFileReader::ReadAnimation(ZoWarpFileContent& c, ZoWarpEntries::AnimData& entry) {
    if (Abandoned())
        return Fail("abandoned");
    char name[kNameBytes];
    uint32_t frameCount = 0, partCount = 0;
    if (!Bytes(name, kNameBytes) || !U32(frameCount) || !U8(partCount))
        return false;
    // strnlen stops at the first zero byte, so "AB" followed by two zero bytes gives "AB". A name
    // with no zero byte keeps all 4 bytes.
    entry.name = ZoString(name, uint32_t(strnlen(name, kNameBytes)));
    // Every part record takes at least its block count. Frames without
    // parts take no bytes: their count is still held to the bytes left, so
    // that a corrupt count cannot allocate billions of empty frames.
    if (!Fits(frameCount, partCount != 0 ? 4 * uint64_t(partCount) : 1))
        return false;
    entry.frameCount = frameCount;
    entry.partCount = uint8_t(partCount);
    ZoWarpEntries::FrameData* frames = entry.frames.AppendDefault(frameCount);
    for (uint32_t f = 0; f < frameCount; ++f) {
        ZoWarpEntries::FrameData& frame = frames[f];
        // Each frame's pick mesh carries the animation's name. Click reports this name when the
        // mesh is hit.
        frame.pickMesh.name = entry.name;
        for (uint32_t p = 0; p < partCount; ++p) {
            if (Abandoned())
                return Fail("abandoned");
            if (!ReadPart(c, frame))
                return false;
        }
    }
    return true;
}

bool ZoWarpFileReader::ReadPart(ZoWarpFileContent& c, ZoWarpEntries::FrameData& frame) {
    uint32_t blockCount = 0, face = 0, cellCount = 0;
    if (!U32(blockCount))
        return false;
    // A part with no blocks ends at its count: it has no face byte and no cells.
    if (blockCount == 0)
        return true;
    if (!U8(face))
        return false;
    if (face >= ZoCubeGeometry::kFaceCount)
        return Fail("face index above 5");
    if (!Fits(blockCount, kBlockEntryBytes))
        return false;
    // On an empty grid the blocks have no place: they are read and skipped.
    const ZoWarpHeader& h = c.header;
    const bool blockGrid = h.animBlocksX != 0 && h.animBlocksY != 0;
    ZoWarpBloc scratch;
    ZoWarpBloc* block = blockGrid ? frame.blocks.AppendDefault(blockCount) : nullptr;
    for (uint32_t i = 0; i < blockCount; ++i)
        if (!ReadBlock(face, h.animBlocksX, h.animBlocksY, blockGrid ? *block++ : scratch))
            return false;
    if (!U32(cellCount) || !Fits(cellCount, kCellEntryBytes))
        return false;
    const bool cellGrid = h.pickCellsX != 0 && h.pickCellsY != 0;
    ZoPickMesh::Triangle* triangle =
        cellGrid ? frame.pickMesh.triangles.AppendDefault(2 * cellCount) : nullptr;
    for (uint32_t i = 0; i < cellCount; ++i) {
        uint32_t x = 0, y = 0;
        if (!U16(x) || !U16(y))
            return false;
        // Cells are consumed even when there is no pick grid, so the next part starts at the right
        // byte.
        if (!cellGrid)
            continue;
        if (x >= h.pickCellsX || y >= h.pickCellsY)
            return Fail("pick cell outside its grid");
        ZoPickMesh::CellTriangles(face, x, y, h.pickCellsX, h.pickCellsY, triangle);
        triangle += 2;
    }
    return true;
}
