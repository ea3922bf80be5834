/*
 * Holds a palette's entry table as a heap copy it owns, and moves it to and from a stream as a
 * little-endian uint32 byte count followed by the bytes. SetEntries and Deserialize both free the
 * old table first, so entries and entriesSize describe one allocation or null and zero.
 */
#include "render/ZoPalette.h"

#include "foundation/ZoStream.h"
#include "render/ZoStreamBytes.h"

#include <cstring>

ZoPalette::~ZoPalette() {
    FreeEntries();
}

bool ZoPalette::Load(const ZoPath& path) {
    this->path = path;
    return true;
}

// Each size is 256 entries times 2, 3 or 4 bytes; for example TYPE_RGB gives 256 x 3 = 768.
uint32_t ZoPalette::EntryBytes(int32_t paletteType) {
    switch (paletteType) {
    case TYPE_RGB555:
    case TYPE_RGB565:
        return 512;
    case TYPE_RGB:
        return 768;
    case TYPE_RGBA:
        return 1024;
    default:
        return 0;
    }
}

void ZoPalette::SetEntries(int32_t paletteType, const uint8_t* bytes) {
    FreeEntries();
    type = paletteType;
    uint32_t size = EntryBytes(paletteType);
    // An unknown type or a null source leaves the palette empty, but the new type is kept.
    if (size == 0 || !bytes)
        return;
    entries = new uint8_t[size];
    memcpy(entries, bytes, size);
    entriesSize = size;
}

uint32_t ZoPalette::Serialize(ZoStream& stream) {
    // A palette without its entries writes zeros rather than reading past
    // what it owns.
    uint32_t size = EntryBytes(type);
    // Low byte first: a size of 768 is written as 00 03 00 00.
    uint8_t sizeBytes[4] = {uint8_t(size), uint8_t(size >> 8), uint8_t(size >> 16),
                            uint8_t(size >> 24)};
    uint32_t written = stream.Write(sizeBytes, 4);
    if (size == 0)
        return written;
    if (HasEntries()) {
        written += stream.Write(entries, size);
    } else {
        uint8_t zeros[1024] = {};
        written += stream.Write(zeros, size);
    }
    return written;
}

bool ZoPalette::Deserialize(ZoStream& stream) {
    uint32_t size = 0;
    // Counts above 1024, the largest table, are refused before anything is freed, so a bad record
    // keeps the old entries.
    if (!ZoStreamBytes::ReadU32(stream, size) || size > 1024)
        return false;
    FreeEntries();
    if (size == 0)
        return true;
    uint8_t* read = new uint8_t[size];
    if (!ZoStreamBytes::ReadExact(stream, read, size)) {
        delete[] read;
        return false;
    }
    entries = read;
    entriesSize = size;
    return true;
}

void ZoPalette::FreeEntries() {
    delete[] entries;
    entries = nullptr;
    entriesSize = 0;
}
