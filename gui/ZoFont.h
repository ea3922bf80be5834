#pragma once

#include "foundation/ZoIntrusivePtr.h"
#include "render/ZoImg.h"
#include "render/ZoPalette.h"
#include "render/ZoResource.h"

#include <cstdint>
#include <memory>
#include <vector>

// A .font bitmap font: small INDEXED8 glyph pictures (glyph i draws the
// byte i) sharing one palette, drawn into indexed pictures. Counts in the
// file are checked against its size before anything is read for them.
class ZoFont : public ZoResource {
public:
    ZoFont() = default;
    ~ZoFont() override;

    // Reads the (localised) file; logs and stays empty when it cannot.
    bool Load(const ZoPath& path) override;
    // Reads a whole file image; false, logged and empty when it is broken.
    bool Parse(const uint8_t* bytes, uint32_t size);
    void Reset();

    // The glyph of byte `c`, or null when the font has none for it.
    const ZoImg* Glyph(uint8_t c) const;
    // Pixels the glyph of `c` takes (0 without glyph).
    uint32_t GlyphWidth(uint8_t c) const;

    uint16_t glyphCount = 0;
    uint8_t height = 0;
    uint8_t reserved = 0;
    std::vector<std::unique_ptr<ZoImg>> glyphs;
    ZoIntrusivePtr<ZoPalette> palette;
    int32_t spacing = 1; // pixels after every character
    int32_t lineGap = 0; // extra pixels between lines

private:
    bool ReadRecords(ZoStream& stream, uint32_t size);
};
