// libFuzzer target: the `.wp` directory reader on arbitrary bytes. A read
// must fail cleanly or give blocks and pick meshes whose cells lie on the
// cube.
#include "foundation/ZoString.h"
#include "warp/ZoWarpFileReader.h"
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {
void CheckFinite(const ZoVector3f32& v) {
    if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z) ||
        std::fabs(v.x) > 500.0f || std::fabs(v.y) > 500.0f || std::fabs(v.z) > 500.0f)
        std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 20))
        return 0;
    ZoString bytes(reinterpret_cast<const char*>(data), uint32_t(size));
    bytes.Seek(0);
    ZoWarpFileContent content;
    ZoWarpFileReader reader(bytes, uint32_t(size));
    if (!reader.Read(content))
        return 0;
    for (const ZoWarpBloc& block : content.blocks) {
        for (const ZoVector3f32& v : block.vertices)
            CheckFinite(v);
        if (block.offset > size)
            std::abort();
    }
    for (const ZoWarpEntries::Owned& entry : content.animations)
        for (const ZoWarpEntries::FrameData& frame : entry->frames)
            for (const ZoPickMesh::Triangle& t : frame.pickMesh.triangles)
                for (const ZoVector3f32& v : t.v)
                    CheckFinite(v);
    return 0;
}
