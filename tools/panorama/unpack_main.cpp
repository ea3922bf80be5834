// zo_warp_unpack: writes a panorama `.wp` file's faces and animation frames
// back out as PNG pictures, for checking a file and for authors.
#include "render/ZoBlockPicture.h"
#include "render/ZoImg.h"
#include "tools/pictures/PictureFile.h"
#include "warp/ZoWarp.h"
#include <cstdio>
#include <cstring>
#include <map>
#include <string>

namespace {

const char* kUsage = "usage: zo_warp_unpack FILE.wp OUTPUT_FOLDER\n"
                     "Writes face_<F>.png for the six faces and <name>_<frame>_face<F>.png for\n"
                     "every animation or object frame (blocks in place, the rest transparent).\n";

// Decodes one block picture; false when it cannot be read.
bool Decode(ZoWarp& warp, const ZoWarpBloc& block, ZoImg& img) {
    // The block's offset is used as a file position. Only RGB8 and RGBA8 are accepted, because
    // Place reads 3 or 4 bytes per pixel.
    return warp.File().Seek(block.offset) &&
           ZoBlockPicture::Load(warp.File(), warp.Header().format, img) &&
           (img.format == ZoPixelFormat::RGB8 || img.format == ZoPixelFormat::RGBA8);
}

// Copies a decoded block (bottom row first) into cell (x, y) of a canvas of
// nx x ny cells whose cells are the block's size.
void Place(const ZoImg& img, uint32_t x, uint32_t y, uint32_t ny, zotools::Canvas& canvas) {
    // Cell y grows upwards and canvas rows grow downwards, so with ny 4, cell row 0 starts at
    // canvas row 3 * height. Source rows are read bottom first, which flips each block upright.
    // RGB pixels get an alpha of 255.
    const uint32_t bpp = img.format == ZoPixelFormat::RGBA8 ? 4 : 3;
    const int left = int(x * img.width), top = int((ny - 1 - y) * img.height);
    for (uint32_t row = 0; row < img.height; ++row)
        for (uint32_t col = 0; col < img.width; ++col) {
            const uint8_t* p = img.data + ((img.height - 1 - row) * img.width + col) * bpp;
            canvas.Set(left + int(col), top + int(row),
                       {p[0], p[1], p[2], uint8_t(bpp == 4 ? p[3] : 255)});
        }
}

// The canvas is sized lazily from the first block that decodes, and `made` records that it already
// exists.
struct Sheet {
    zotools::Canvas canvas;
    bool made = false;
};

bool Write(const std::string& path, const zotools::Canvas& canvas) {
    std::string error;
    if (zotools::WritePicture(path, canvas, 90, &error))
        return true;
    std::fprintf(stderr, "zo_warp_unpack: %s\n", error.c_str());
    return false;
}

// Blocks of one grid, gathered per face into pictures named by `prefix`.
bool WriteBlocks(ZoWarp& warp, const ZoArray<ZoWarpBloc>& blocks, uint32_t nx, uint32_t ny,
                 const std::string& prefix) {
    // One sheet per face, sized nx x ny times the first decoded block of that face, so all of a
    // face's blocks are expected to be the same size. A block that cannot be read is reported and
    // skipped, leaving its cell transparent without making the result false.
    std::map<uint32_t, Sheet> sheets;
    for (const ZoWarpBloc& block : blocks) {
        ZoImg img;
        if (!Decode(warp, block, img)) {
            std::fprintf(stderr, "zo_warp_unpack: block (%u, %u) of face %u cannot be read\n",
                         block.x, block.y, block.face);
            continue;
        }
        Sheet& sheet = sheets[block.face];
        if (!sheet.made) {
            sheet.canvas = zotools::Canvas(int(nx * img.width), int(ny * img.height), 4);
            sheet.canvas.Fill({0, 0, 0, 0});
            sheet.made = true;
        }
        Place(img, block.x, block.y, ny, sheet.canvas);
    }
    bool ok = true;
    for (const auto& [face, sheet] : sheets)
        ok = Write(prefix + std::to_string(face) + ".png", sheet.canvas) && ok;
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 2 && (!std::strcmp(argv[1], "--help") || !std::strcmp(argv[1], "-h"))) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (argc != 3) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    ZoWarp warp;
    if (!warp.Load(ZoPath(argv[1]))) {
        std::fprintf(stderr, "zo_warp_unpack: cannot load %s\n", argv[1]);
        return 1;
    }
    const std::string out = std::string(argv[2]) + "/";
    // Faces use the panorama grid and produce face_<F>.png; entry frames use the animation grid
    // and produce <name>_<frame>_face<F>.png.
    bool ok = WriteBlocks(warp, warp.Blocks(), warp.Header().blocksX, warp.Header().blocksY,
                          out + "face_");
    for (const auto& entry : warp.Entries())
        for (uint32_t f = 0; f < entry->frames.Count(); ++f)
            ok = WriteBlocks(warp, entry->frames[f].blocks, warp.Header().animBlocksX,
                             warp.Header().animBlocksY,
                             out + entry->name.CStr() + "_" + std::to_string(f) + "_face") &&
                 ok;
    // Status 1 when any picture failed to be written.
    return ok ? 0 : 1;
}
