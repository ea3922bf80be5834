/*
 * Reads a .zof font: a fixed header, an optional kerning table, a glyph table, then a PNG atlas
 * that fills the rest of the file. Load searches three folders for the file, reads it whole and
 * calls Parse. Parse runs ParseFields and then the atlas decoder, and only a successful parse is
 * followed by MakeTexture, which uploads the atlas and registers the texture with the resource
 * manager. ByteReader advances an offset owned by the caller, so after ParseFields that offset
 * marks where the PNG starts. Any failure in Parse resets the font.
 */
#include "gui/ZoFont2.h"

#include "foundation/ZoCore.h"
#include "foundation/ZoLog.h"
#include "foundation/ZoString.h"
#include "platform/ZoFile.h"
#include "render/ZoResourceManager.h"

#include <cstring>

namespace {

// Seven 4-byte fields (header, count, two integers, three floats) and the kerning flag byte: 29
// bytes.
const uint32_t kHeaderBytes = 4 + 4 + 4 + 4 + 4 + 4 + 4 + 1;
// Two 32-bit codes and two floats per pair.
const uint32_t kKerningBytes = 16;
// Ten floats and the 32-bit code per glyph.
const uint32_t kGlyphBytes = 44;
// Metrics are pixels: anything beyond this (or not a number) is a broken file.
const float kMaxMetric = 65536.0f;

// NaN fails both comparisons, so it is refused as well.
bool Plausible(float v) {
    return v >= -kMaxMetric && v <= kMaxMetric;
}

// Reads little-endian fields from a file image; every read is bounded.
class ByteReader {
public:
    // The read methods do no bounds check themselves: each caller first calls Has for the whole
    // span it is about to read. The offset is a reference, so reads move the caller's position.
    ByteReader(const uint8_t* b, uint32_t s, uint32_t& o) : bytes(b), size(s), offset(o) {}
    // Taken in 64 bits, so a count such as pairs × 16 cannot wrap round and pass.
    bool Has(uint64_t count) const { return offset + count <= size; }
    uint32_t U32() {
        uint32_t v = uint32_t(bytes[offset]) | uint32_t(bytes[offset + 1]) << 8 |
                     uint32_t(bytes[offset + 2]) << 16 | uint32_t(bytes[offset + 3]) << 24;
        offset += 4;
        return v;
    }
    float F32() {
        uint32_t bits = U32();
        float v;
        std::memcpy(&v, &bits, 4);
        return v;
    }
    uint8_t U8() { return bytes[offset++]; }

private:
    const uint8_t* bytes;
    uint32_t size;
    uint32_t& offset;
};

} // namespace

ZoFont2::~ZoFont2() = default;

void ZoFont2::Reset() {
    texture = ZoIntrusivePtr<Zo3DTexture>();
    atlas.Clear();
    header = glyphCount = 0;
    value3 = value4 = 0;
    value5 = ascent = lineHeight = 0;
    hasKerning = false;
    glyphs.clear();
    kerning.clear();
}

// Fonts without kerning skip the map lookup.
ZoKerning2 ZoFont2::Kerning(uint8_t previous, uint8_t current) const {
    if (kerning.empty())
        return ZoKerning2();
    // Same key as ParseFields builds: 'A' (65) then 'V' (86) gives 65 × 256 + 86 = 16726.
    auto it = kerning.find(uint32_t(previous) << 8 | current);
    return it == kerning.end() ? ZoKerning2() : it->second;
}

// Before MakeTexture, or when the texture reports 0, falls back to the size TextureSide derives
// from the atlas picture.
float ZoFont2::AtlasTextureWidth() const {
    if (texture && texture->texWidth)
        return float(texture->texWidth);
    return float(Zo3DTexture::TextureSide(atlas.width));
}

float ZoFont2::AtlasTextureHeight() const {
    if (texture && texture->texHeight)
        return float(texture->texHeight);
    return float(Zo3DTexture::TextureSide(atlas.height));
}

bool ZoFont2::ParseFields(const uint8_t* bytes, uint32_t size, uint32_t& offset) {
    ByteReader in(bytes, size, offset);
    // The fixed header, the kerning count, the kerning block and the glyph block are each checked
    // for room before they are read or allocated.
    if (!in.Has(kHeaderBytes))
        return false;
    header = in.U32();
    glyphCount = in.U32();
    value3 = int32_t(in.U32());
    value4 = int32_t(in.U32());
    value5 = in.F32();
    ascent = in.F32();
    lineHeight = in.F32();
    hasKerning = in.U8() != 0;
    // Only ascent and lineHeight are range-checked; value5 is kept as read.
    if (!Plausible(ascent) || !Plausible(lineHeight))
        return false;
    if (hasKerning) {
        if (!in.Has(4))
            return false;
        uint32_t pairs = in.U32();
        // 1000 pairs need 16000 bytes left, so a huge count fails here instead of looping.
        if (!in.Has(uint64_t(pairs) * kKerningBytes))
            return false;
        for (uint32_t i = 0; i < pairs; ++i) {
            uint32_t first = in.U32(), second = in.U32();
            ZoKerning2 k;
            k.dx = in.F32();
            k.dy = in.F32();
            if (!Plausible(k.dx) || !Plausible(k.dy))
                return false;
            // Only pairs of byte values can ever be met in a text.
            if (first < 256 && second < 256)
                kerning.emplace(first << 8 | second, k);
        }
    }
    // Checked before the resize, so a forged count allocates nothing.
    if (!in.Has(uint64_t(glyphCount) * kGlyphBytes))
        return false;
    glyphs.resize(glyphCount);
    for (ZoGlyph2& g : glyphs) {
        // The ten floats in file order; extra is not in the file and stays 0.
        float* fields[10] = {&g.width,     &g.height,    &g.xOffset,   &g.yOffset, &g.advance,
                             &g.unused[0], &g.unused[1], &g.unused[2], &g.atlasX,  &g.atlasY};
        for (float* f : fields)
            *f = in.F32();
        // The three unused values are kept whatever they hold.
        for (float v : {g.width, g.height, g.xOffset, g.yOffset, g.advance, g.atlasX, g.atlasY})
            if (!Plausible(v))
                return false;
        g.code = in.U32();
    }
    return true;
}

bool ZoFont2::Parse(const uint8_t* bytes, uint32_t size) {
    Reset();
    uint32_t offset = 0;
    // On success, offset is the byte after the last glyph, and the remaining bytes are the PNG.
    bool ok = bytes && ParseFields(bytes, size, offset);
    if (ok) {
        ZoString png(reinterpret_cast<const char*>(bytes + offset), size - offset);
        png.SetTextMode(0);
        png.Seek(0);
        // A picture that decodes to width 0 counts as broken.
        ok = atlas.LoadFromStream(png, "png") && atlas.width > 0;
    }
    if (!ok) {
        Log("[ZoFont2::Load] Fichier de police invalide : %s\n", path.CStr());
        Reset();
    }
    return ok;
}

bool ZoFont2::ReadFileBytes(const ZoPath& file, std::vector<uint8_t>& bytes) {
    ZoFile in;
    if (!in.Open_2(file, ZoFile::READ))
        return false;
    bytes.resize(in.Size());
    // An empty file is accepted here; Parse then fails on the header size.
    return bytes.empty() || in.Read(bytes.data(), uint32_t(bytes.size())) == bytes.size();
}

// Language folder first, then the path itself, then the English folder.
static ZoPath FindFontFile(const ZoPath& path) {
    // The candidates are folder + language + "/" + name, the path itself, and folder + "en/" +
    // name, where folder is the path after KeepDirectory.
    ZoString folder(path);
    folder.KeepDirectory();
    ZoString name(path.FileName());
    ZoString language = ZoCore::Instance()->Language();
    ZoString candidates[3] = {folder, path, folder};
    candidates[0].Append(language);
    candidates[0].Append("/");
    candidates[0].Append(name);
    candidates[2].Append("en/");
    candidates[2].Append(name);
    // The first candidate that exists wins; with none, the empty path makes Load log and fail.
    for (const ZoString& candidate : candidates)
        if (ZoFile::Exists(candidate))
            return ZoPath(candidate);
    return ZoPath();
}

bool ZoFont2::Load(const ZoPath& fontPath) {
    Reset();
    path = fontPath;
    ZoPath file = FindFontFile(fontPath);
    std::vector<uint8_t> bytes;
    if (file.IsEmpty() || !ReadFileBytes(file, bytes)) {
        Log("[ZoFont2::Load] Le fichier %s n'existe pas.\n", fontPath.CStr());
        return false;
    }
    // Parse has already logged and reset.
    if (!Parse(bytes.data(), uint32_t(bytes.size())))
        return false;
    // Made only after a whole successful parse, so a broken file never gets a texture.
    MakeTexture();
    return true;
}

void ZoFont2::MakeTexture() {
    atlas.path = path;
    ZoIntrusivePtr<Zo3DTexture> made(new Zo3DTexture());
    made->LoadFromImg(&atlas);
    made->path = path;
    made->path.Append(".3dtex");
    // Registered under path + ".3dtex"; the font keeps its own reference through texture.
    ZoResourceManager::Instance()->Add(made.Get());
    texture = made;
}
