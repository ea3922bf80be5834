/*
 * Turns a WarpPackage into the bytes of a `.wp` file and prepares the encoded block pictures that
 * such a package holds. WarpFileBytes fills a Writer: the header, the six face sections and the
 * entry sections go into its directory string, while each block's encoded picture is appended to
 * its separate data string and the directory records that picture's offset within the data. Once
 * the directory is complete, its length is patched into the header as the data base, and the data
 * is appended after it. SplitFace cuts a face into grid cells with CellOf and Crop and encodes
 * each cell with EncodeBlockPicture. For "jpeg" formats, GreyAlpha adds a second, greyscale JPEG
 * that carries the alpha channel.
 */
#include "tools/panorama/WarpPackage.h"
#include "tools/pictures/JpegWriter.h"
#include "tools/pictures/PictureFile.h"
#include "tools/pictures/PngWriter.h"
#include "tools/pictures/ZlibContainer.h"
#include <algorithm>

namespace zotools {
namespace {

// Only the low byte is kept, so a count above 255 is cut down; for example, 300 is written as 44.
void Put8(std::string& out, uint32_t v) {
    out.push_back(char(v & 0xff));
}
// The low byte comes first, so 0x1234 is written as 0x34, 0x12, the same order that WarpFileBytes
// uses to patch the data base.
void Put16(std::string& out, uint32_t v) {
    Put8(out, v);
    Put8(out, v >> 8);
}
void Put32(std::string& out, uint32_t v) {
    AppendLittleEndian32(out, v);
}

// Directory and picture data are written side by side: every block entry
// gets the offset of its picture in the data that follows.
struct Writer {
    // Header, face and entry records, with the picture offsets that point into `data`.
    std::string directory;
    // Every block picture, back to back, in the order the blocks were written.
    std::string data;

    // The offset is taken before the picture is appended, so it is relative to the start of
    // `data`; two 500-byte pictures get offsets 0 and 500.
    void Block(const PackedBlock& block) {
        Put16(directory, block.x);
        Put16(directory, block.y);
        Put32(directory, uint32_t(data.size()));
        data += block.picture;
    }
    // The block count comes first; for an empty part nothing else follows, so a reader stops after
    // a count of 0.
    void Part(const PackedPart& part) {
        Put32(directory, uint32_t(part.blocks.size()));
        if (part.blocks.empty())
            return;
        Put8(directory, part.face);
        for (const PackedBlock& block : part.blocks)
            Block(block);
        Put32(directory, uint32_t(part.cells.size()));
        for (const PickCell& cell : part.cells) {
            Put16(directory, cell.x);
            Put16(directory, cell.y);
        }
    }
    // The name is cut or zero-padded to exactly four bytes ("door1" becomes "door"). The part
    // count is the largest among the frames, and shorter frames are padded with zero block counts:
    // frames with 2 and 1 parts both get 2 records, and the second frame's extra record is a
    // single 0.
    void Entry(const PackedEntry& entry) {
        char name[4] = {0, 0, 0, 0};
        std::copy_n(entry.name.begin(), std::min<size_t>(4, entry.name.size()), name);
        directory.append(name, 4);
        Put32(directory, uint32_t(entry.frames.size()));
        size_t partCount = 0;
        for (const PackedFrame& frame : entry.frames)
            partCount = std::max(partCount, frame.parts.size());
        Put8(directory, uint32_t(partCount));
        for (const PackedFrame& frame : entry.frames) {
            for (const PackedPart& part : frame.parts)
                Part(part);
            for (size_t i = frame.parts.size(); i < partCount; ++i)
                Put32(directory, 0);
        }
    }
};

// Stores the alpha channel in the red channel of a one-channel canvas; an RGB canvas yields a
// fully opaque 255 mask. The mask is always encoded at quality 95, whatever quality the colour
// picture uses.
std::string GreyAlpha(const Canvas& canvas) {
    Canvas alpha(canvas.Width(), canvas.Height(), 1);
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x) {
            Rgba value;
            value.r = canvas.Channels() == 4 ? canvas.Get(x, y).a : 255;
            alpha.Set(x, y, value);
        }
    JpegOptions options;
    options.quality = 95;
    return JpegBytes(alpha, options);
}

} // namespace

std::string WarpFileBytes(const WarpPackage& p) {
    Writer w;
    w.directory = "ZOWARP";
    // Where the four-byte data base begins. It can only be known after the whole directory is
    // written.
    const size_t dataBaseAt = w.directory.size();
    Put32(w.directory, 0); // dataBase, patched below
    Put8(w.directory, uint32_t(p.format.size()));
    w.directory += p.format;
    // Seven 32-bit header values, always in this order. The entry count is among them, so every
    // entry section must follow.
    for (uint32_t v : {p.blocksX, p.blocksY, uint32_t(p.entries.size()), p.animBlocksX,
                       p.animBlocksY, p.pickCellsX, p.pickCellsY})
        Put32(w.directory, v);
    // Each face writes its index byte and then its blocks, with no block count of its own.
    for (uint32_t face = 0; face < 6; ++face) {
        Put8(w.directory, face);
        for (const PackedBlock& block : p.faces[face])
            w.Block(block);
    }
    for (const PackedEntry& entry : p.entries)
        w.Entry(entry);
    // The data base is the final directory length. A picture therefore lies at file position
    // dataBase + its block offset.
    const uint32_t dataBase = uint32_t(w.directory.size());
    for (int i = 0; i < 4; ++i)
        w.directory[dataBaseAt + i] = char((dataBase >> (8 * i)) & 0xff);
    return w.directory + w.data;
}

// "jpeg" concatenates the colour JPEG and the alpha JPEG with nothing between them. "jpeg.zlib"
// wraps each of the two in the zlib container. The other accepted formats are passed to
// EncodeForFileName as the extension of a file name.
std::string EncodeBlockPicture(const Canvas& canvas, const std::string& format, int quality) {
    JpegOptions options;
    options.quality = quality;
    if (format == "jpeg" || format == "jpeg.zlib") {
        std::string colour = JpegBytes(canvas, options);
        std::string alpha = GreyAlpha(canvas);
        if (colour.empty() || alpha.empty())
            return std::string();
        if (format == "jpeg")
            return colour + alpha;
        return ZlibContainerBytes(colour) + ZlibContainerBytes(alpha);
    }
    if (format == "png" || format == "jpg" || format == "jpg.zlib")
        return EncodeForFileName(canvas, "block." + format, quality);
    return std::string();
}

// Nothing here checks the rectangle, so the caller must keep it inside `source`.
Canvas Crop(const Canvas& source, int x, int y, int w, int h) {
    Canvas out(w, h, source.Channels());
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i)
            out.Set(i, j, source.Get(x + i, y + j));
    return out;
}

// Cell edges are computed as size * index / count, in 64-bit to avoid overflow, so the cells cover
// the face exactly. A width of 100 split three ways gives edges 0, 33, 66, 100. With a height of
// 100 and ny 2, cell row y 0 spans picture rows 50 to 100, the lower half.
Canvas CellOf(const Canvas& face, uint32_t nx, uint32_t ny, uint32_t x, uint32_t y) {
    const int left = int(uint64_t(face.Width()) * x / nx);
    const int right = int(uint64_t(face.Width()) * (x + 1) / nx);
    // Cell rows count from the bottom; pictures from the top.
    const int bottom = face.Height() - int(uint64_t(face.Height()) * y / ny);
    const int top = face.Height() - int(uint64_t(face.Height()) * (y + 1) / ny);
    return Crop(face, left, top, right - left, bottom - top);
}

// Blocks are produced row by row from the bottom, each row left to right. `blocks` is cleared
// first; after a failure it keeps only the blocks encoded before the failing one.
bool SplitFace(const Canvas& face, uint32_t nx, uint32_t ny, const std::string& format, int quality,
               std::vector<PackedBlock>& blocks) {
    blocks.clear();
    for (uint32_t y = 0; y < ny; ++y)
        for (uint32_t x = 0; x < nx; ++x) {
            PackedBlock block;
            block.x = uint16_t(x);
            block.y = uint16_t(y);
            block.picture = EncodeBlockPicture(CellOf(face, nx, ny, x, y), format, quality);
            if (block.picture.empty())
                return false;
            blocks.push_back(block);
        }
    return true;
}

} // namespace zotools
