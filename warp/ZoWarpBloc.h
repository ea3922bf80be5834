#pragma once
#include "foundation/ZoIntrusivePtr.h"
#include "render/Zo3DTexture.h"
#include "render/ZoVector3f32.h"
#include <cstdint>

class ZoStream;
struct ZoDecodedPicture;
class ZoString;

// One textured quad of a panorama face or of an animation frame. Its
// picture lives in the warp's file at `offset` and is read on demand.
class ZoWarpBloc {
public:
    ZoWarpBloc();
    ZoWarpBloc(const ZoWarpBloc& other);
    ZoWarpBloc& operator=(const ZoWarpBloc& other);
    virtual ~ZoWarpBloc();

    // Draws the quad as a triangle strip (indices 0, 1, 3, 2), textured when
    // the picture is loaded. The texture coordinates are scaled to the part
    // of the texture the picture covers, so power-of-two padding never shows.
    virtual void Draw();
    virtual void Assign(const ZoWarpBloc& other);
    // Same texture, vertices, texture coordinates and colours.
    virtual bool Equals(const ZoWarpBloc& other) const;

    // Sets face, cell and vertices for cell (x, y) of an nx x ny grid;
    // false when the face or the grid cannot hold a cell.
    bool Place(uint32_t blockFace, uint32_t cellX, uint32_t cellY, uint32_t nx, uint32_t ny);
    // Reads the picture at `offset` from `file` in `format` and makes the
    // texture; nothing when a texture is already set. A failed seek logs
    // and leaves the block untextured (reading from wherever the file stands
    // would show another block's picture). False when nothing was decoded.
    bool LoadTexture(ZoStream& file, const ZoString& format);
    // The texture of a picture decoded elsewhere (`decoded` false gives the
    // empty texture of a picture that failed). Answers `decoded`.
    bool MakeTexture(ZoDecodedPicture& picture, bool decoded);
    // Logs the failed seek and leaves the block untextured until unloaded.
    void MarkUnreadable();
    void UnloadTexture() {
        texture.Reset();
        unreadable = false;
    }
    bool HasTexture() const { return static_cast<bool>(texture); }

    uint32_t face = 0;
    uint32_t x = 0;
    uint32_t y = 0;
    uint32_t offset = 0;
    ZoIntrusivePtr<Zo3DTexture> texture;
    ZoVector3f32 vertices[4];
    float texCoords[8] = {0, 0, 1, 0, 1, 1, 0, 1};
    uint8_t* colors = nullptr; // 4 x RGBA when present (owned)
    uint16_t indices[4] = {0, 1, 3, 2};
    bool unreadable = false; // the seek to the picture failed: not retried until unloaded
};
