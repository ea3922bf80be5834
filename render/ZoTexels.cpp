#include "render/ZoTexels.h"

#include "render/ZoImg.h"

#include <SDL2/SDL_opengl.h>
#include <cstring>

namespace {

// Palette entry bytes (3 or 4) of an INDEXED8 picture, 0 when unusable.
uint32_t PaletteEntryBytes(const ZoImg& image) {
    const ZoPalette* palette = image.PaletteRaw();
    if (!palette || !palette->HasEntries())
        return 0;
    if (palette->type == ZoPalette::TYPE_RGB)
        return 3;
    if (palette->type == ZoPalette::TYPE_RGBA)
        return 4;
    return 0;
}

void ExpandRow(const uint8_t* indices, uint32_t count, const uint8_t* entries, uint32_t entryBytes,
               uint8_t* out) {
    for (uint32_t x = 0; x < count; ++x, out += entryBytes)
        memcpy(out, entries + uint32_t(indices[x]) * entryBytes, entryBytes);
}

} // namespace

bool ZoTexels::UploadFormat(const ZoImg& image, uint32_t& glFormat, uint32_t& texelBytes) {
    switch (image.format) {
    case ZoPixelFormat::RGB8:
        texelBytes = 3;
        break;
    case ZoPixelFormat::RGBA8:
        texelBytes = 4;
        break;
    case ZoPixelFormat::INDEXED8:
        texelBytes = PaletteEntryBytes(image);
        break;
    default:
        texelBytes = 0;
    }
    if (texelBytes == 0 || !image.data || image.PixelBlockBytes() > image.dataSize)
        return false;
    glFormat = texelBytes == 3 ? GL_RGB : GL_RGBA;
    return true;
}

ZoTexels ZoTexels::Prepare(const ZoImg& image, uint32_t rowLength, uint32_t rowCount) {
    ZoTexels result;
    uint32_t glFormat = 0, texelBytes = 0;
    if (!UploadFormat(image, glFormat, texelBytes) || rowLength < image.width ||
        rowCount < image.height)
        return result;
    bool indexed = image.format == ZoPixelFormat::INDEXED8;
    if (!indexed && rowLength == image.width && rowCount == image.height) {
        result.texels = image.data;
        return result;
    }
    size_t rowBytes = size_t(rowLength) * texelBytes;
    result.owned.reset(new uint8_t[rowBytes * rowCount]());
    for (uint32_t y = 0; y < image.height; ++y) {
        uint8_t* out = result.owned.get() + y * rowBytes;
        if (indexed)
            ExpandRow(image.data + size_t(y) * image.width, image.width,
                      image.PaletteRaw()->entries, texelBytes, out);
        else
            memcpy(out, image.data + size_t(y) * image.width * texelBytes,
                   size_t(image.width) * texelBytes);
    }
    result.texels = result.owned.get();
    return result;
}
