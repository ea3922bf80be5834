/*
 * Loads a bitmap font whose glyph for byte i is picture i. Load finds the localised file, reads it
 * whole into memory and hands the bytes to Parse. Parse wraps them in a stream and lets
 * ReadRecords decode a short header, one shared palette, then the glyph pictures. Every failure
 * leaves the font with no glyphs and no palette, because Load resets first and Parse resets again
 * when reading fails. Glyph and GlyphWidth index by byte value, so bytes past the table give null
 * or 0.
 */
#include "gui/ZoFont.h"

#include "foundation/ZoCore.h"
#include "foundation/ZoLog.h"
#include "foundation/ZoString.h"
#include "platform/ZoFile.h"
#include "render/ZoStreamBytes.h"

#include <vector>

namespace {

// flag, transparent-zero flag, format, width, height.
const uint32_t kGlyphHeaderBytes = 1 + 1 + 4 + 4 + 4;

} // namespace

ZoFont::~ZoFont() = default;

// Clears only what ReadRecords fills; spacing, lineGap and path are kept.
void ZoFont::Reset() {
    glyphCount = 0;
    height = reserved = 0;
    glyphs.clear();
    palette = ZoIntrusivePtr<ZoPalette>();
}

const ZoImg* ZoFont::Glyph(uint8_t c) const {
    return c < glyphs.size() ? glyphs[c].get() : nullptr;
}

uint32_t ZoFont::GlyphWidth(uint8_t c) const {
    const ZoImg* glyph = Glyph(c);
    return glyph ? glyph->width : 0;
}

// Reads a 16-bit glyph count, the height byte, the reserved byte, the palette, then that many
// glyph pictures.
bool ZoFont::ReadRecords(ZoStream& stream, uint32_t size) {
    uint16_t count = 0;
    if (!ZoStreamBytes::ReadU16(stream, count) || !ZoStreamBytes::ReadU8(stream, height) ||
        !ZoStreamBytes::ReadU8(stream, reserved))
        return false;
    // The palette is made before the glyphs so that each glyph can share it; when it fails to
    // read, Parse's Reset drops it again.
    palette = ZoIntrusivePtr<ZoPalette>(new ZoPalette());
    if (!palette->Deserialize(stream))
        return false;
    // The count is checked against the bytes left before any glyph is allocated. Each glyph has at
    // least its 14-byte header, so 200 glyphs need at least 2800 bytes after the palette.
    if (uint64_t(count) * kGlyphHeaderBytes > size - stream.Tell())
        return false;
    for (uint16_t i = 0; i < count; ++i) {
        std::unique_ptr<ZoImg> glyph(new ZoImg());
        // Glyphs are drawn byte by byte: only one-byte pixels will do.
        if (!glyph->Deserialize(stream) || glyph->format != ZoPixelFormat::INDEXED8)
            return false;
        glyph->SetPalette(palette);
        glyphs.push_back(std::move(glyph));
    }
    // Set only after every glyph has been read, so it always matches glyphs.size() on success.
    glyphCount = count;
    return true;
}

bool ZoFont::Parse(const uint8_t* bytes, uint32_t size) {
    Reset();
    // A null pointer gives a stream of size 0, and the bytes check below then skips ReadRecords.
    ZoString stream(reinterpret_cast<const char*>(bytes), bytes ? size : 0);
    stream.SetTextMode(0);
    stream.Seek(0);
    if (bytes && ReadRecords(stream, size))
        return true;
    Log("[ZoFont::Load] Fichier de police invalide : %s\n", path.CStr());
    Reset();
    return false;
}

bool ZoFont::Load(const ZoPath& fontPath) {
    Reset();
    path = fontPath;
    ZoPath file = ZoCore::Instance()->FindLocalised(fontPath);
    ZoFile in;
    if (file.IsEmpty() || !in.Open_2(file, ZoFile::READ)) {
        Log("Echec de l'ouverture du fichier : %s\n", fontPath.CStr());
        return false;
    }
    std::vector<uint8_t> bytes(in.Size());
    // An empty file skips Read; Parse then fails because there is no count to read.
    if (!bytes.empty() && in.Read(bytes.data(), uint32_t(bytes.size())) != bytes.size()) {
        Log("Echec de l'ouverture du fichier : %s\n", fontPath.CStr());
        return false;
    }
    return Parse(bytes.data(), uint32_t(bytes.size()));
}
