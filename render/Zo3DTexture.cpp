/*
 * Builds OpenGL textures from ZoImg pictures and shares them through the resource manager under
 * the picture's path with ".3dtex" appended. LoadFromImg clears the old geometry and takes the
 * picture's size and margins. It then creates a texture object at power-of-two sides and uploads
 * the prepared texels in one call. UpdateFromImg reuses that object when size and format are
 * unchanged: it rewrites the picture area, then the padding bands beside it. Bind turns the
 * margins TakeGeometry measured into a texture-matrix crop, and the `created` flag records whether
 * glName names a live texture object.
 */
#include "render/Zo3DTexture.h"

#include "render/ZoImg.h"
#include "render/ZoRenderer.h"
#include "render/ZoResourceManager.h"
#include "render/ZoTexels.h"

#include <SDL2/SDL_opengl.h>
#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// Power-of-two sides above this are refused (no driver offers them).
constexpr uint32_t kMaxTextureSide = 1u << 16;

// Fraction of `part` in `whole`, or 0 for an empty whole; a margin of 4 in a width of 64 gives
// 0.0625.
float Ratio(uint32_t part, uint32_t whole) {
    return whole ? float(part) / float(whole) : 0.0f;
}

// Appends ".3dtex" to the picture's path, so the texture is cached under a name apart from the
// picture it comes from.
ZoPath TextureName(const ZoString& imagePath) {
    ZoPath name = imagePath;
    name.Append(".3dtex");
    return name;
}

} // namespace

Zo3DTexture::~Zo3DTexture() {
    DeleteTextureObject();
}

// Deletes only a texture object that exists and then zeroes the name, so a second call, or a call
// before any load, leaves GL state alone.
void Zo3DTexture::DeleteTextureObject() {
    if (created)
        glDeleteTextures(1, &glName);
    created = false;
    glName = 0;
}

// Doubles from 8 until the side reaches `size`: 300 runs 8, 16, …, 256, 512 and gives 512, and 5
// gives 8. It stops at kMaxTextureSide, so a size above 65536 yields a side smaller than the
// picture, which LoadFromImg then refuses to upload.
uint32_t Zo3DTexture::TextureSide(uint32_t size) {
    uint32_t side = 8;
    while (side < size && side < kMaxTextureSide)
        side *= 2;
    return side;
}

// The name is set after LoadFromImg and replaces the one derived from the image's own path. A
// picture that is found but fails to upload still returns false yet keeps this name.
bool Zo3DTexture::Load(const ZoPath& imagePath) {
    ZoIntrusivePtr<ZoImg> image = ZoResourceManager::Instance()->GetResource<ZoImg>(imagePath);
    if (!image)
        return false;
    bool uploaded = LoadFromImg(image.Get());
    path = TextureName(imagePath);
    return uploaded;
}

// Width 100 with marginX 10 gives offset 0.1 and scale 0.8, so Bind's matrix maps a coordinate u
// to 0.1 + 0.8u, cutting the margin from both sides.
void Zo3DTexture::TakeGeometry(const ZoImg& image) {
    width = image.width;
    height = image.height;
    marginX = image.marginX;
    marginY = image.marginY;
    // A 0 x 0 picture gives no crop rather than a division by zero.
    texOffsetU = Ratio(marginX, width);
    texOffsetV = Ratio(marginY, height);
    texScaleU = 1.0f - 2.0f * texOffsetU;
    texScaleV = 1.0f - 2.0f * texOffsetV;
    format = image.format;
    texWidth = TextureSide(width);
    texHeight = TextureSide(height);
}

// The geometry is zeroed first, so a null image leaves UsedU() and UsedV() at 0. The texture
// object is generated before the format and size checks, so a refused picture leaves `created`
// true with no texels, and the destructor still frees the object.
bool Zo3DTexture::LoadFromImg(ZoImg* image) {
    DeleteTextureObject();
    width = height = texWidth = texHeight = marginX = marginY = 0;
    texOffsetU = texOffsetV = texScaleU = texScaleV = 0;
    if (!image)
        return false;
    path = TextureName(image->path);
    TakeGeometry(*image);
    glGenTextures(1, &glName);
    created = true;
    glBindTexture(GL_TEXTURE_2D, glName);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    uint32_t glFormat = 0, texelBytes = 0;
    // A width above texWidth only arises when TextureSide was capped at kMaxTextureSide.
    if (!ZoTexels::UploadFormat(*image, glFormat, texelBytes) || width > texWidth ||
        height > texHeight)
        return false;
    ZoTexels texels = ZoTexels::Prepare(*image, texWidth, texHeight);
    // Picture rows have no padding.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // The internal format equals the upload format, so an RGB upload yields an RGB texture and an
    // RGBA upload an RGBA one.
    glTexImage2D(GL_TEXTURE_2D, 0, GLint(glFormat), GLsizei(texWidth), GLsizei(texHeight), 0,
                 glFormat, GL_UNSIGNED_BYTE, texels.Data());
    return true;
}

// A null image is ignored. No texture yet, or any change of width, height or format, falls back to
// a full LoadFromImg, so the in-place path below always finds the allocation it was built with.
void Zo3DTexture::UpdateFromImg(ZoImg* image) {
    if (!image)
        return;
    if (!created || image->width != width || image->height != height || image->format != format) {
        LoadFromImg(image);
        return;
    }
    uint32_t glFormat = 0, texelBytes = 0;
    if (!ZoTexels::UploadFormat(*image, glFormat, texelBytes))
        return;
    bool indexed = format == ZoPixelFormat::INDEXED8;
    // Indexed pictures update only RGBA textures, as they were built.
    if (indexed && glFormat != GL_RGBA)
        return;
    // glTexSubImage2D writes to the bound texture, so binding must come first.
    glBindTexture(GL_TEXTURE_2D, glName);
    // The expanded buffer is exactly the picture's size, so the sub-image
    // reads whole rows whatever the texture's padding.
    ZoTexels texels = ZoTexels::Prepare(*image, width, height);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, GLsizei(width), GLsizei(height), glFormat,
                    GL_UNSIGNED_BYTE, texels.Data());
    // The sub-image covers only width x height. Without this call the padding would keep the edge
    // colours of the previous picture.
    UploadEdgeBands(texels.Data(), texelBytes, glFormat);
}

// With E = EdgeTexels(), width 100 and texWidth 128 give min(128, 100 + E) - 100 = E columns when
// E ≤ 28, while width 128 gives 0 columns. An empty picture or null buffer uploads nothing.
void Zo3DTexture::UploadEdgeBands(const uint8_t* texels, uint32_t texelBytes, uint32_t glFormat) {
    if (!texels || width == 0 || height == 0)
        return;
    // The padding next to the picture repeats its last column, then its
    // last row, as a full upload lays it out (ZoTexels::Prepare).
    const uint32_t columns = std::min(texWidth, width + ZoTexels::EdgeTexels()) - width;
    const uint32_t rows = std::min(texHeight, height + ZoTexels::EdgeTexels()) - height;
    std::vector<uint8_t> band;
    // The right band has `height` rows, each made of `columns` copies of that row's last texel,
    // and is placed at x = width.
    if (columns > 0) {
        band.resize(size_t(columns) * height * texelBytes);
        for (uint32_t y = 0; y < height; ++y)
            for (uint32_t x = 0; x < columns; ++x)
                memcpy(&band[(size_t(y) * columns + x) * texelBytes],
                       texels + (size_t(y) * width + width - 1) * texelBytes, texelBytes);
        glTexSubImage2D(GL_TEXTURE_2D, 0, GLint(width), 0, GLsizei(columns), GLsizei(height),
                        glFormat, GL_UNSIGNED_BYTE, band.data());
    }
    // The bottom band is width + columns wide, so it also fills the corner. Each texel copies the
    // last row at min(x, width - 1), so the corner repeats the picture's bottom-right texel.
    if (rows > 0) {
        const uint32_t length = width + columns;
        // Rows in `texels` are `width` texels long with no padding, so the last row starts (height
        // - 1) * width texels in.
        const uint8_t* last = texels + size_t(height - 1) * width * texelBytes;
        band.resize(size_t(length) * rows * texelBytes);
        for (uint32_t y = 0; y < rows; ++y)
            for (uint32_t x = 0; x < length; ++x)
                memcpy(&band[(size_t(y) * length + x) * texelBytes],
                       last + size_t(std::min(x, width - 1)) * texelBytes, texelBytes);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, GLint(height), GLsizei(length), GLsizei(rows),
                        glFormat, GL_UNSIGNED_BYTE, band.data());
    }
}

// The texture matrix applies the translate and then the scale to u, giving offset + scale·u. The
// model-view mode is selected again so later matrix calls do not edit the texture matrix.
// GL_MODULATE multiplies texels by the current colour.
void Zo3DTexture::Bind() {
    glBindTexture(GL_TEXTURE_2D, glName);
    ZoRenderer* renderer = ZoRenderer::Instance();
    renderer->SetMatrixMode(ZoRenderer::TEXTURE);
    glLoadIdentity();
    glTranslatef(texOffsetU, texOffsetV, 0.0f);
    glScalef(texScaleU, texScaleV, 1.0f);
    renderer->SetMatrixMode(ZoRenderer::MODELVIEW);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
}

// The cache is checked first; when that lookup yields nothing, a new texture is built from the
// picture.
ZoIntrusivePtr<Zo3DTexture> Zo3DTexture::ForImage(const ZoPath& imagePath) {
    ZoResourceManager* manager = ZoResourceManager::Instance();
    ZoPath name = TextureName(imagePath);
    if (manager->Contains(name)) {
        ZoIntrusivePtr<Zo3DTexture> cached = manager->GetResource<Zo3DTexture>(name);
        if (cached)
            return cached;
    }
    ZoIntrusivePtr<ZoImg> image = manager->GetResource<ZoImg>(imagePath);
    if (!image)
        return ZoIntrusivePtr<Zo3DTexture>();
    // The texture is added to the cache even when LoadFromImg uploaded nothing, so later calls
    // return that same texel-less texture. Its name is set to the requested path's name after the
    // load.
    ZoIntrusivePtr<Zo3DTexture> texture(new Zo3DTexture());
    texture->LoadFromImg(image.Get());
    texture->path = name;
    manager->Add(texture.Get());
    return texture;
}
