#pragma once

#include "foundation/ZoIntrusivePtr.h"
#include "render/ZoPalette.h"
#include "render/ZoPixelFormat.h"
#include "render/ZoResource.h"
#include "render/ZoSerialize.h"

#include <cstdint>

class ZoStream;
class ZoString;
struct ZoDecodedPicture;

// A decoded picture in memory: format, size, one block of pixel bytes (rows
// BOTTOM ROW FIRST, no padding) and, for INDEXED8 pictures, a palette.
// Pixel operations clip to the picture and do nothing when the data block
// is smaller than width x height pixels of the per-pixel byte count (the
// PVRTC formats, empty pictures).
class ZoImg : public ZoResource, public ZoSerialize {
public:
    ZoImg();
    ~ZoImg() override;

    // Reads the picture file chosen by the (localised) path's ending: bmp,
    // tga, png, jpg/jpeg, jpg.zlib/jpeg.zlib, pvr (case-insensitive). Any
    // other ending, or a broken file, leaves NONE.
    bool Load(const ZoPath& path) override;
    // Reads one picture of the named format ("bmp", "tga", "png", "jpg",
    // "jpeg", "jpg.zlib", "jpeg.zlib", "pvr", case-insensitive) from the
    // stream's current position. `path` is kept.
    virtual bool LoadFromStream(ZoStream& stream, const ZoString& formatName);
    // The decoding part of LoadFromStream, touching no shared state: safe on
    // any thread.
    static bool DecodeStream(ZoStream& stream, const ZoString& formatName,
                             ZoDecodedPicture& picture);
    // Takes what DecodeStream decoded, as LoadFromStream would (`path` is
    // kept).
    void TakeDecoded(ZoDecodedPicture& picture);

    virtual ZoPixelFormat Format() const { return format; }
    virtual uint32_t Width() const { return width; }
    virtual uint32_t Height() const { return height; }
    virtual uint8_t* Data() const { return data; }
    // Table bits per pixel x height x width / 8.
    virtual uint32_t SizeInBytes() const;
    virtual uint32_t BitsPerPixel() const;
    virtual ZoIntrusivePtr<ZoPalette>& PaletteRef() { return palette; }
    virtual ZoPalette* PaletteRaw() const { return palette.Get(); }
    virtual void SetPalette(const ZoIntrusivePtr<ZoPalette>& other);

    // For 8-bit pictures: a non-zero glyph byte g is written as base + g - 1,
    // a zero byte writes `background` unless transparentZero is set.
    virtual void DrawGlyph(int32_t x, int32_t y, const uint8_t* glyph, uint32_t glyphWidth,
                           uint32_t rows, uint8_t background, uint8_t base);
    // Copies w x h pixels (row stride w) from `source` to (x, y).
    virtual void WriteRect(int32_t x, int32_t y, const uint8_t* source, uint32_t w, uint32_t h);
    // RGB555/RGB565 pack the components (low bits dropped), RGB8 and RGBA8
    // store them; other formats are left unchanged.
    virtual void Fill(uint8_t r, uint8_t g, uint8_t b, uint8_t a);
    // Sets the first width x height bytes of the data to `value`.
    virtual void FillBytes(uint8_t value);
    // Copies w x h pixels at (x, y) to `destination` (row stride w).
    virtual void ReadRect(int32_t x, int32_t y, uint8_t* destination, uint32_t w, uint32_t h);

    // flag, transparentZero, format, width, height, then the pixel bytes.
    uint32_t Serialize(ZoStream& stream) override;
    bool Deserialize(ZoStream& stream) override;

    // A blank (zero-filled) picture of the given size; false when refused.
    bool Create(ZoPixelFormat pictureFormat, uint32_t pictureWidth, uint32_t pictureHeight);
    // Frees the pixels and releases the palette: back to NONE.
    void Clear();
    // Adopts what a reader decoded (pixels, size, format, margins, palette).
    void TakePicture(ZoDecodedPicture& picture);
    // Bytes that a full picture takes with the per-pixel byte count.
    uint64_t PixelBlockBytes() const;

    bool transparentZero = true;
    uint8_t flag = 0;
    ZoPixelFormat format = ZoPixelFormat::NONE;
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t marginX = 0;
    uint32_t marginY = 0;
    uint8_t* data = nullptr; // malloc'd
    uint32_t dataSize = 0;
    ZoIntrusivePtr<ZoPalette> palette;

private:
    bool ReadFile(const ZoPath& file, ZoDecodedPicture& picture);
    static bool ReadStream(ZoStream& stream, const ZoString& lowerName, ZoDecodedPicture& picture);
    void AdoptPalette(ZoDecodedPicture& picture, bool lookInCache);
    bool PixelOpsAllowed() const;
};
