// libFuzzer target: scene descriptions applied to a warp, twice, as the
// scene controller does for a cached warp.
#include "warp/ZoSceneWarp.h"
#include "warp/ZoWarp.h"
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 16))
        return 0;
    static const std::string path = "/tmp/zo_scene_fuzz_" + std::to_string(getpid()) + ".xml";
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return 0;
    std::fwrite(data, 1, size, file);
    std::fclose(file);
    ZoWarp warp;
    ZoSceneWarp first;
    first.Load(&warp, path.c_str());
    const uint32_t markers = warp.Markers().Count(), exits = warp.Exits().Count();
    ZoSceneWarp again;
    again.Load(&warp, path.c_str());
    if (warp.Markers().Count() != markers || warp.Exits().Count() != exits ||
        warp.LinkedWarps().Count() != exits)
        std::abort();
    return 0;
}
