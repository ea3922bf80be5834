#pragma once

#include "foundation/ZoIntrusivePtr.h"
#include "render/Zo3DTexture.h"
#include "render/ZoImg.h"
#include "render/ZoResource.h"

#include <cstdint>
#include <map>
#include <vector>

// One glyph of a .zof font. Glyph i of the table draws the byte i.
struct ZoGlyph2 {
    float width = 0, height = 0; // the quad, pixels
    float xOffset = 0;           // pen position to the quad's left edge
    float yOffset = 0;           // baseline to the quad's top edge
    float advance = 0;
    float unused[3] = {0, 0, 0};
    float atlasX = 0, atlasY = 0; // the quad's corner in the atlas, pixels
    float extra = 0;
    uint32_t code = 0;
};

struct ZoKerning2 {
    float dx = 0, dy = 0;
};

// A .zof font: metrics, kerning pairs and the glyph atlas, shared through
// the resource manager. Every count in the file is checked against the
// file's size before anything is allocated for it.
class ZoFont2 : public ZoResource {
public:
    ZoFont2() = default;
    ~ZoFont2() override;

    // Reads the file (language folder first, then the path, then "en") and
    // makes the atlas texture; needs the OpenGL context. A broken file is
    // logged and leaves the font empty.
    bool Load(const ZoPath& path) override;
    // Reads the fields and decodes the atlas picture from a whole file image
    // (no texture yet); false, logged and empty when the bytes are broken.
    bool Parse(const uint8_t* bytes, uint32_t size);
    // Drops the values, glyphs, kerning, atlas and texture.
    void Reset();

    // The glyph of byte `c`, or null when the table does not cover it.
    const ZoGlyph2* Glyph(uint8_t c) const { return c < glyphs.size() ? &glyphs[c] : nullptr; }
    ZoKerning2 Kerning(uint8_t previous, uint8_t current) const;
    Zo3DTexture* Texture() const { return texture.Get(); }
    // The allocated size of the atlas texture (texture coordinates divide by
    // it): the texture's when made, else the power-of-two size it will get.
    float AtlasTextureWidth() const;
    float AtlasTextureHeight() const;

    uint32_t header = 0;
    uint32_t glyphCount = 0;
    int32_t value3 = 0;
    int32_t value4 = 0;
    float value5 = 0;
    float ascent = 0;
    float lineHeight = 0;
    bool hasKerning = false;
    std::vector<ZoGlyph2> glyphs;
    std::map<uint32_t, ZoKerning2> kerning; // key: previous << 8 | current
    ZoImg atlas;
    ZoIntrusivePtr<Zo3DTexture> texture;

private:
    bool ParseFields(const uint8_t* bytes, uint32_t size, uint32_t& offset);
    bool ReadFileBytes(const ZoPath& path, std::vector<uint8_t>& bytes);
    void MakeTexture();
};
