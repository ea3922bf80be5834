/*
 * Builds BMP, Targa and PVR files field by field, in little-endian order, from layouts the caller
 * fills. Fields are not checked against each other or against the data. BmpBytes reshapes its data
 * by padding each row; the other builders copy their payloads as given. PvrContainer wraps
 * PvrTexture's output in the zlib container.
 */
#include "tools/pictures/RawPictures.h"

#include "tools/pictures/ZlibContainer.h"

namespace zotools {

namespace {

// Writes the low 16 bits, low byte first; higher bits are dropped.
void Put16(std::string& out, uint32_t value) {
    out.push_back(char(value & 0xFF));
    out.push_back(char((value >> 8) & 0xFF));
}

void Put32(std::string& out, uint32_t value) {
    AppendLittleEndian32(out, value);
}

} // namespace

std::string BmpBytes(const BmpLayout& layout) {
    // Core (12-byte) headers use 3-byte palette entries; larger headers use 4.
    uint32_t paletteBytes = uint32_t(layout.palette.size()) * (layout.infoSize == 12 ? 3 : 4);
    // Pixel data starts after the 14-byte file header, the info header and the palette.
    uint32_t offset = 14 + layout.infoSize + paletteBytes;
    std::string out(layout.signature, 2);
    std::string rows;
    // A negative height marks a top-down file; only its magnitude matters for counting rows.
    uint32_t height = uint32_t(layout.height < 0 ? -int64_t(layout.height) : layout.height);
    // The row length is inferred from the data. For example, 18 bytes over 2 rows gives 9 bytes
    // per row, and any remainder is dropped.
    uint32_t rowBytes = height ? uint32_t(layout.rows.size() / height) : 0;
    // Rounds up to a multiple of 4, so 9 bytes per row become 12 and each row gets 3 zero bytes.
    uint32_t stride = (rowBytes + 3) / 4 * 4;
    // Headers may claim more rows than `rows` holds (broken fixtures).
    for (uint32_t y = 0; rowBytes > 0 && y < height; ++y) {
        rows += layout.rows.substr(size_t(y) * rowBytes, rowBytes);
        rows.append(stride - rowBytes, '\0');
    }
    // The file size counts the padded rows.
    Put32(out, offset + uint32_t(rows.size()));
    Put32(out, 0);
    Put32(out, offset);
    Put32(out, layout.infoSize);
    // The core header stores width and height as 16-bit fields and has no compression or palette
    // fields.
    if (layout.infoSize == 12) {
        Put16(out, uint32_t(layout.width));
        Put16(out, uint32_t(layout.height));
        Put16(out, 1);
        Put16(out, layout.bitCount);
    } else {
        Put32(out, uint32_t(layout.width));
        Put32(out, uint32_t(layout.height));
        Put16(out, 1);
        Put16(out, layout.bitCount);
        Put32(out, layout.compression);
        Put32(out, uint32_t(rows.size()));
        Put32(out, 2835);
        Put32(out, 2835);
        Put32(out, uint32_t(layout.palette.size()));
        Put32(out, 0);
        out.append(layout.infoSize - 40, '\0');
    }
    // Palette entries are written blue first, with a zero fourth byte except in core headers.
    for (uint32_t rgb : layout.palette) {
        out.push_back(char(rgb & 0xFF));
        out.push_back(char((rgb >> 8) & 0xFF));
        out.push_back(char((rgb >> 16) & 0xFF));
        if (layout.infoSize != 12)
            out.push_back('\0');
    }
    return out + rows;
}

std::string TgaBytes(const TgaLayout& layout) {
    std::string out;
    out.push_back(char(layout.id.size()));
    out.push_back(char(layout.colorMapType));
    out.push_back(char(layout.imageType));
    // Rounds the entry size up to whole bytes, so 15-bit entries take 2 bytes.
    uint32_t entryBytes = (layout.mapEntryBits + 7u) / 8u;
    Put16(out, layout.mapFirst);
    // The map length is counted in entries: 768 bytes of 24-bit entries gives 256. Zero entry bits
    // give a length of 0.
    Put16(out, entryBytes ? uint32_t(layout.colorMap.size() / entryBytes) : 0);
    out.push_back(char(layout.mapEntryBits));
    Put16(out, 0);
    Put16(out, 0);
    Put16(out, layout.width);
    Put16(out, layout.height);
    out.push_back(char(layout.depth));
    out.push_back(char(layout.descriptor));
    return out + layout.id + layout.colorMap + layout.pixels;
}

std::string PvrTexture(uint32_t width, uint32_t height, uint32_t flags, uint32_t bitCount,
                       uint32_t alphaMask, const std::string& data) {
    std::string out;
    // The 13 fields are written in this order. The first one is the header size, 13 fields of 4
    // bytes each, which makes 52.
    uint32_t fields[13] = {52,       height, width, 0, flags,     uint32_t(data.size()),
                           bitCount, 0,      0,     0, alphaMask, 0x21525650,
                           1};
    for (uint32_t field : fields)
        Put32(out, field);
    return out + data;
}

std::string PvrContainer(uint32_t width, uint32_t height, uint32_t flags, uint32_t bitCount,
                         uint32_t alphaMask, const std::string& data) {
    // The texture is built first and then wrapped whole, header included.
    return ZlibContainerBytes(PvrTexture(width, height, flags, bitCount, alphaMask, data));
}

} // namespace zotools
