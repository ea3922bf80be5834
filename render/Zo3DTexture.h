#pragma once

#include "foundation/ZoIntrusivePtr.h"
#include "render/ZoPixelFormat.h"
#include "render/ZoResource.h"

#include <cstdint>

class ZoImg;

// An OpenGL texture made from a ZoImg. The texture is allocated at the
// smallest power of two not below the picture (at least 8) with the picture
// in its lower-left corner, so the picture spans texture coordinates 0 to
// UsedU() x 0 to UsedV(); the rest is transparent black. Bind() loads a
// texture matrix that crops the picture's border margins (PVR pictures).
// Textures are shared through the resource manager under the picture's path
// followed by ".3dtex". Everything here needs the OpenGL context current.
class Zo3DTexture : public ZoResource {
public:
    Zo3DTexture() = default;
    // Deletes the texture object when one was created.
    ~Zo3DTexture() override;

    // Builds the texture from the picture at `path` (through the cache) and
    // takes the name path + ".3dtex"; false when there is no picture.
    bool Load(const ZoPath& path) override;
    virtual ZoPixelFormat Format() const { return format; }

    // (Re)builds the texture from `image`: a new texture object, texels
    // uploaded for RGB8, RGBA8 and INDEXED8 with an RGB or RGBA palette
    // (other formats leave a texture object without texels). The name becomes
    // the image's path + ".3dtex". False when nothing was uploaded.
    bool LoadFromImg(ZoImg* image);
    // Replaces the texels by those of a picture of the same size and format
    // without reallocating; a picture of another size or format is loaded in
    // full instead.
    void UpdateFromImg(ZoImg* image);
    // Binds the texture and loads its crop into the texture matrix (the
    // model-view matrix is selected again afterwards). The caller enables
    // texturing.
    void Bind();

    // The shared texture of the picture at `imagePath`: the cached one when
    // it exists, else a new one made from the picture and added to the
    // cache; empty when there is no picture (the caller logs its message).
    static ZoIntrusivePtr<Zo3DTexture> ForImage(const ZoPath& imagePath);
    // Smallest power of two not below `size`, and never below 8.
    static uint32_t TextureSide(uint32_t size);

    // The texture coordinates at which the picture ends (0 before a load).
    float UsedU() const { return texWidth ? float(width) / float(texWidth) : 0.0f; }
    float UsedV() const { return texHeight ? float(height) / float(texHeight) : 0.0f; }

    uint32_t width = 0; // the picture's size
    uint32_t height = 0;
    uint32_t texWidth = 0; // the allocated power-of-two size
    uint32_t texHeight = 0;
    uint32_t marginX = 0;
    uint32_t marginY = 0;
    float texOffsetU = 0; // marginX / width
    float texOffsetV = 0;
    float texScaleU = 0; // 1 - 2 * texOffsetU
    float texScaleV = 0;
    ZoPixelFormat format = ZoPixelFormat::INDEXED8;
    uint32_t glName = 0;
    bool created = false;

private:
    void DeleteTextureObject();
    void TakeGeometry(const ZoImg& image);
    // After an in-place update: the padding texels that repeat the edges of
    // the picture's `texels` (rows of `width`, no padding).
    void UploadEdgeBands(const uint8_t* texels, uint32_t texelBytes, uint32_t glFormat);
};
