#pragma once

#include "render/ZoResource.h"
#include "render/ZoSerialize.h"

#include <cstdint>

// The 256 colours of an INDEXED8 picture. Palettes are made by the picture
// readers; one obtained through the resource manager from a file path is
// empty.
class ZoPalette : public ZoResource, public ZoSerialize {
public:
    enum Type : int32_t {
        TYPE_RGB555 = 0, // 16-bit words laid out as the RGB555 pixel format
        TYPE_RGB565 = 1, // 16-bit words laid out as the RGB565 pixel format
        TYPE_RGB = 2,    // bytes red, green, blue
        TYPE_RGBA = 3,   // bytes red, green, blue, alpha
    };

    ZoPalette() = default;
    ~ZoPalette() override;

    // Reads nothing: the palette stays empty.
    bool Load(const ZoPath& path) override;
    // uint32 byte count (by type; 0 for an unknown type), then the entries.
    uint32_t Serialize(ZoStream& stream) override;
    // Reads the record back; the type is not part of it and stays.
    bool Deserialize(ZoStream& stream) override;

    // Replaces the entries by a copy of `bytes` (EntryBytes(type) of them).
    void SetEntries(int32_t paletteType, const uint8_t* bytes);
    // The byte size of 256 entries of `paletteType`: 512, 768 or 1024, 0 for
    // an unknown type.
    static uint32_t EntryBytes(int32_t paletteType);
    // True when `entries` holds the full table of the palette's type.
    bool HasEntries() const { return entries && entriesSize >= EntryBytes(type) && entriesSize; }

    int32_t type = TYPE_RGB;
    uint8_t* entries = nullptr;
    uint32_t entriesSize = 0;

private:
    void FreeEntries();
};
