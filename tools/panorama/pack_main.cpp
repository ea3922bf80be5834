// zo_warp_pack: builds a panorama `.wp` file from a pack list (six face
// pictures, animation and object frames with their pick cells).
#include "tools/panorama/PackList.h"
#include "tools/panorama/PictureLoader.h"
#include "tools/pictures/PictureFile.h"
#include <cstdio>
#include <cstring>
#include <fstream>

namespace {

const char* kUsage =
    "usage: zo_warp_pack LIST OUTPUT.wp\n"
    "Builds a panorama file from the pack list LIST. Picture paths in the list are\n"
    "relative to the list's folder. List lines:\n"
    "  format jpeg|jpeg.zlib|png|jpg|jpg.zlib   quality N   grid NX NY\n"
    "  animgrid NX NY   pickgrid NX NY   face F PICTURE (F = 0..5, all six needed)\n"
    "  entry NAME   frame   part FACE   emptypart   block X Y PICTURE   cell X Y\n";

// The trailing slash is kept so that the folder and a relative path can be joined directly. A list
// path without a slash gives an empty folder, so pictures are resolved from the working directory.
std::string Folder(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

} // namespace

// Exit status: 0 on success or help, 2 for wrong arguments, 1 when the list cannot be opened or
// read or the output cannot be written.
int main(int argc, char** argv) {
    if (argc == 2 && (!std::strcmp(argv[1], "--help") || !std::strcmp(argv[1], "-h"))) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (argc != 3) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    std::ifstream list(argv[1]);
    if (!list) {
        std::fprintf(stderr, "zo_warp_pack: cannot open %s\n", argv[1]);
        return 1;
    }
    const std::string base = Folder(argv[1]);
    // Paths that start with '/' are used unchanged; all others are taken relative to the list's
    // folder.
    auto load = [&base](const std::string& path, zotools::Canvas& canvas) {
        return zotools::LoadPicture(path[0] == '/' ? path : base + path, canvas);
    };
    zotools::WarpPackage package;
    std::string error;
    if (!zotools::ReadPackList(list, load, package, error)) {
        std::fprintf(stderr, "zo_warp_pack: %s: %s\n", argv[1], error.c_str());
        return 1;
    }
    // The whole file is built in memory and written in one call.
    if (!zotools::WriteBytes(argv[2], zotools::WarpFileBytes(package), &error)) {
        std::fprintf(stderr, "zo_warp_pack: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
