// The demo game's panoramas as the build renders them: they load, their
// exits lead to existing scenes, they have animations, objects and pick
// areas, and neighbouring faces meet without seams.
#include "render/ZoBlockPicture.h"
#include "render/ZoImg.h"
#include "warp/ZoSceneWarp.h"
#include "warp/ZoWarp.h"
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

std::string GameDir() {
    const char* dir = std::getenv("ZO_GAME_DIR");
    return dir ? dir : "";
}

const char* kScenes[] = {"3D/cs/Warp_0019", "3D/cs/Warp_0020", "3D/cs/Warp_0021",
                         "3D/cs/Warp_0022", "3D/cs/Warp_0023", "3D/cs/Warp_0024",
                         "3D/cs/Warp_0025", "3D/cs/Warp_0026"};

// A face as RGB rows (bottom row first), assembled from its blocks.
struct Face {
    int size = 0;
    std::vector<uint8_t> rgb;
    const uint8_t* At(int x, int y) const { return &rgb[(size_t(y) * size + x) * 3]; }
};

bool AssembleFace(ZoWarp& warp, uint32_t face, Face& out) {
    for (const ZoWarpBloc& block : warp.Blocks()) {
        if (block.face != face)
            continue;
        ZoImg img;
        if (!warp.File().Seek(block.offset) ||
            !ZoBlockPicture::Load(warp.File(), warp.Header().format, img))
            return false;
        const uint32_t bpp = img.format == ZoPixelFormat::RGBA8 ? 4 : 3;
        if (out.size == 0) {
            out.size = int(img.width * warp.Header().blocksX);
            out.rgb.assign(size_t(out.size) * out.size * 3, 0);
        }
        for (uint32_t y = 0; y < img.height; ++y)
            for (uint32_t x = 0; x < img.width; ++x)
                for (int c = 0; c < 3; ++c)
                    out.rgb[((size_t(block.y * img.height + y)) * out.size + block.x * img.width +
                             x) *
                                3 +
                            c] = img.data[(y * img.width + x) * bpp + c];
    }
    return out.size > 0;
}

// Mean difference between column `a` of one face and column `b` of another.
double ColumnDifference(const Face& f, int a, const Face& g, int b) {
    double sum = 0;
    for (int y = 0; y < f.size; ++y)
        for (int c = 0; c < 3; ++c)
            sum += std::abs(int(f.At(a, y)[c]) - int(g.At(b, y)[c]));
    return sum / (f.size * 3);
}

class DemoPanoramas : public ::testing::Test {
protected:
    void SetUp() override {
        if (GameDir().empty())
            GTEST_SKIP() << "ZO_GAME_DIR is not set";
    }
};

} // namespace

TEST_F(DemoPanoramas, ScenesLoadWithExitsEntriesAndPickAreas) {
    bool animation = false, object = false;
    for (const char* scene : kScenes) {
        SCOPED_TRACE(scene);
        ZoWarp warp;
        const std::string base = GameDir() + "/" + scene;
        ASSERT_TRUE(warp.Load((base + ".wp").c_str()));
        EXPECT_EQ(warp.Blocks().Count(), 6 * warp.Header().blocksX * warp.Header().blocksY);
        ZoSceneWarp description;
        ASSERT_TRUE(description.Load(&warp, (base + ".xml").c_str()));
        ASSERT_GT(warp.Exits().Count(), 0u);
        for (uint32_t i = 0; i < warp.Exits().Count(); ++i) {
            EXPECT_GT(warp.Exits().Mesh(i).TriangleCount(), 0u);
            // "3D\cs\Warp_00NN.wp" names a file of the data folder.
            std::string target = warp.Exits()[i].targetPath.CStr();
            for (char& c : target)
                c = c == '\\' ? '/' : c;
            EXPECT_TRUE(ZoFile::Exists((GameDir() + "/" + target).c_str())) << target;
        }
        for (const auto& entry : warp.Entries()) {
            (entry->frameCount > 1 ? animation : object) = true;
            EXPECT_GT(entry->frames[0].pickMesh.TriangleCount(), 0u) << entry->name.CStr();
            EXPECT_FALSE(entry->markerIndices.IsEmpty()) << entry->name.CStr();
        }
    }
    EXPECT_TRUE(animation);
    EXPECT_TRUE(object);
}

TEST_F(DemoPanoramas, SideFacesMeetWithoutSeams) {
    ZoWarp warp;
    ASSERT_TRUE(warp.Load((GameDir() + "/" + kScenes[0] + ".wp").c_str()));
    Face faces[6];
    for (uint32_t f = 2; f < 6; ++f)
        ASSERT_TRUE(AssembleFace(warp, f, faces[f]));
    const int last = faces[3].size - 1;
    // Going round at eye level: 3 (front) -> 4 (right) -> 2 (back) -> 5 (left) -> 3.
    const int ring[] = {3, 4, 2, 5, 3};
    for (int i = 0; i < 4; ++i) {
        const Face& from = faces[ring[i]];
        const Face& to = faces[ring[i + 1]];
        SCOPED_TRACE(testing::Message() << "faces " << ring[i] << " and " << ring[i + 1]);
        const double seam = ColumnDifference(from, last, to, 0);
        // The same edge seen from both sides differs only by compression.
        EXPECT_LT(seam, 8.0);
    }
}
