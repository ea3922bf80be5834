#pragma once
#include "foundation/ZoArray.h"
#include "foundation/ZoString.h"
#include "warp/ZoWarpBloc.h"
#include "warp/ZoWarpEntries.h"
#include "warp/ZoWarpHeader.h"
#include <cstdint>

class ZoStream;

// What a `.wp` file's directory holds, read into a fresh record so that a
// failed read leaves the warp untouched. Owns its entries until a warp
// takes them.
struct ZoWarpFileContent {
    ZoWarpFileContent() = default;
    ZoWarpFileContent(const ZoWarpFileContent&) = delete;
    ZoWarpFileContent& operator=(const ZoWarpFileContent&) = delete;

    ZoWarpHeader header;
    ZoArray<ZoWarpBloc> blocks;
    ZoArray<ZoWarpEntries::Owned> animations;
};

// Reads the directory of a `.wp` file (header, face sections, animation
// sections). Every count is checked against the bytes the file still holds
// and every face index against the cube, so a truncated or corrupt file
// fails with one log line instead of allocating or reading wildly.
class ZoWarpFileReader {
public:
    // `abandoned`, when given, is polled by every loop: once it is set the
    // read stops and fails.
    ZoWarpFileReader(ZoStream& stream, uint32_t streamSize, const bool* abandoned = nullptr);
    bool Read(ZoWarpFileContent& content);
    // Why the last Read failed (empty after a success).
    const ZoString& Error() const { return error; }

private:
    bool ReadHeader(ZoWarpFileContent& content);
    bool ReadFaces(ZoWarpFileContent& content);
    bool ReadAnimation(ZoWarpFileContent& content, ZoWarpEntries::AnimData& entry);
    bool ReadPart(ZoWarpFileContent& content, ZoWarpEntries::FrameData& frame);
    bool ReadBlock(uint32_t face, uint32_t nx, uint32_t ny, ZoWarpBloc& block);
    bool U8(uint32_t& value);
    bool U16(uint32_t& value);
    bool U32(uint32_t& value);
    bool Bytes(void* out, uint32_t count);
    // True when `count` records of `recordSize` bytes can still follow.
    bool Fits(uint64_t count, uint64_t recordSize);
    bool Fail(const char* why);
    bool Abandoned() const { return abandoned && *abandoned; }

    ZoStream& stream;
    uint32_t size;
    uint32_t position = 0;
    uint32_t dataBase = 0;
    const bool* abandoned;
    ZoString error;
};
