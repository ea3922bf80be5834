#pragma once

#include <cstdint>
#include <memory>

class ZoImg;

// The texels handed to OpenGL for a picture: its own pixel block when it can
// be used as it is, or a new buffer (palette expanded, padded to the texture
// size).
class ZoTexels {
public:
    // OpenGL pixel format (GL_RGB or GL_RGBA) and bytes per texel for the
    // picture; false when it has no texels to upload (unsupported format,
    // 16-bit or missing palette, data block smaller than the picture).
    static bool UploadFormat(const ZoImg& image, uint32_t& glFormat, uint32_t& texelBytes);

    // Texels for a rowLength x rowCount buffer (at least the picture's size)
    // with the picture in its lower-left corner, its last column and row
    // repeated into the next EdgeTexels() texels of padding (so that linear
    // filtering at the picture's edge samples the picture), and zeros
    // elsewhere. Only for pictures that UploadFormat accepts.
    static ZoTexels Prepare(const ZoImg& image, uint32_t rowLength, uint32_t rowCount);

    // How far the picture's edges are repeated into the padding.
    static uint32_t EdgeTexels();

    const uint8_t* Data() const { return texels; }
    bool IsCopy() const { return owned != nullptr; }

private:
    const uint8_t* texels = nullptr;
    std::unique_ptr<uint8_t[]> owned;
};
