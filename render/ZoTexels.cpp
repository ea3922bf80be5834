#include "render/ZoTexels.h"

#include "render/ZoImg.h"

#include <SDL2/SDL_opengl.h>
#include <algorithm>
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

// Texels of the padding next to the picture that repeat its last column and
// row. Linear filtering at the picture's edge samples half a texel beyond
// it; with the padding left black, neighbouring panorama blocks would show
// dark seams and sprites a dark fringe.
const uint32_t kEdgeTexels = 4;

// Repeats the last texel of each of the first `rows` rows into up to
// kEdgeTexels padding texels to its right, then the last row into up to
// kEdgeTexels padding rows above it.
void ExtendEdges(uint8_t* texels, size_t rowBytes, uint32_t texelBytes, uint32_t width,
                 uint32_t rows, uint32_t rowLength, uint32_t rowCount) {
    if (width == 0 || rows == 0)
        return;
    const uint32_t columns = std::min(rowLength, width + kEdgeTexels);
    for (uint32_t y = 0; y < rows; ++y) {
        uint8_t* row = texels + y * rowBytes;
        const uint8_t* last = row + size_t(width - 1) * texelBytes;
        for (uint32_t x = width; x < columns; ++x)
            memcpy(row + size_t(x) * texelBytes, last, texelBytes);
    }
    const uint32_t extendedRows = std::min(rowCount, rows + kEdgeTexels);
    const uint8_t* lastRow = texels + (rows - 1) * rowBytes;
    for (uint32_t y = rows; y < extendedRows; ++y)
        memcpy(texels + y * rowBytes, lastRow, size_t(columns) * texelBytes);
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
    ExtendEdges(result.owned.get(), rowBytes, texelBytes, image.width, image.height, rowLength,
                rowCount);
    result.texels = result.owned.get();
    return result;
}

uint32_t ZoTexels::EdgeTexels() {
    return kEdgeTexels;
}
