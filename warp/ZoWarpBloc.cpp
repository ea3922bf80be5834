/*
 * Holds one textured quad. Place takes its corners from ZoCubeGeometry. LoadTexture decodes its
 * picture from the warp file at `offset`, or MakeTexture takes a picture decoded elsewhere. Draw
 * sends the quad to the renderer as a four-index strip. Copies go through Assign, which gives each
 * copy its own colour array while both share the texture through its intrusive pointer.
 */
#include "warp/ZoWarpBloc.h"
#include "foundation/ZoLog.h"
#include "foundation/ZoStream.h"
#include "foundation/ZoString.h"
#include "render/ZoBlockPicture.h"
#include "render/ZoDecodedPicture.h"
#include "render/ZoImg.h"
#include "render/ZoRenderer.h"
#include "warp/ZoCubeGeometry.h"
#include <cstring>

// Draw hands the vertex array to the renderer as one run of 12 floats, which holds only without
// padding.
static_assert(sizeof(ZoVector3f32) == 3 * sizeof(float), "vertices are packed float triples");

ZoWarpBloc::ZoWarpBloc() = default;

ZoWarpBloc::ZoWarpBloc(const ZoWarpBloc& other) {
    Assign(other);
}

ZoWarpBloc& ZoWarpBloc::operator=(const ZoWarpBloc& other) {
    // Assign frees `colors` before copying from `other`, so self-assignment would copy from the
    // freed array.
    if (this != &other)
        Assign(other);
    return *this;
}

ZoWarpBloc::~ZoWarpBloc() {
    delete[] colors;
}

void ZoWarpBloc::Assign(const ZoWarpBloc& other) {
    face = other.face;
    x = other.x;
    y = other.y;
    offset = other.offset;
    texture = other.texture;
    std::memcpy(vertices, other.vertices, sizeof(vertices));
    std::memcpy(texCoords, other.texCoords, sizeof(texCoords));
    std::memcpy(indices, other.indices, sizeof(indices));
    delete[] colors;
    colors = nullptr;
    if (other.colors) {
        colors = new uint8_t[16];
        std::memcpy(colors, other.colors, 16);
    }
}

bool ZoWarpBloc::Equals(const ZoWarpBloc& other) const {
    // Textures compare by identity and vertices and texture coordinates bitwise, so 0.0 and -0.0
    // differ. Face, cell, offset and indices are not compared.
    if (texture.Get() != other.texture.Get())
        return false;
    if (std::memcmp(vertices, other.vertices, sizeof(vertices)) != 0 ||
        std::memcmp(texCoords, other.texCoords, sizeof(texCoords)) != 0)
        return false;
    // Two absent colour arrays count as equal; one absent and one present do not.
    if (!colors || !other.colors)
        return colors == other.colors;
    return std::memcmp(colors, other.colors, 16) == 0;
}

bool ZoWarpBloc::Place(uint32_t blockFace, uint32_t cellX, uint32_t cellY, uint32_t nx,
                       uint32_t ny) {
    // Face and cell are stored even when CellCorners refuses the cell, and the vertices then stay
    // as they were.
    face = blockFace;
    x = cellX;
    y = cellY;
    return ZoCubeGeometry::CellCorners(blockFace, cellX, cellY, nx, ny, vertices);
}

bool ZoWarpBloc::LoadTexture(ZoStream& file, const ZoString& format) {
    // Also true for a block whose earlier decode failed, since MakeTexture gave it an empty
    // texture.
    if (texture)
        return true;
    if (unreadable)
        return false;
    if (!file.Seek(offset)) {
        MarkUnreadable();
        return false;
    }
    ZoDecodedPicture picture;
    const bool decoded = ZoBlockPicture::Decode(file, format, picture);
    return MakeTexture(picture, decoded);
}

void ZoWarpBloc::MarkUnreadable() {
    Log("ZoWarpBloc::LoadTexture: seek error\n");
    unreadable = true;
}

bool ZoWarpBloc::MakeTexture(ZoDecodedPicture& picture, bool decoded) {
    // A picture that does not decode still gets its (empty) texture, so
    // that it is not read again at every update.
    ZoIntrusivePtr<Zo3DTexture> made(new Zo3DTexture());
    if (decoded) {
        ZoImg image;
        image.TakeDecoded(picture);
        made->LoadFromImg(&image);
    }
    texture = made;
    return decoded;
}

void ZoWarpBloc::Draw() {
    float coords[8];
    // Scaled on a copy, so texCoords keep 0 to 1 for a later texture of another size. With UsedU
    // 0.5, for example, the coordinate 1 becomes 0.5.
    std::memcpy(coords, texCoords, sizeof(coords));
    if (texture) {
        for (int i = 0; i < 8; i += 2) {
            coords[i] *= texture->UsedU();
            coords[i + 1] *= texture->UsedV();
        }
    }
    ZoStripArrays strip;
    strip.texture = texture.Get();
    strip.positions = &vertices[0].x;
    strip.texCoords = coords;
    strip.colors = colors;
    strip.indices = indices;
    strip.indexCount = 4;
    ZoRenderer::Instance()->DrawIndexedStrip(strip);
}
