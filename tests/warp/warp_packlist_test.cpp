// The packer's list: what it builds loads back, and bad lists are refused
// with the line at fault.
#include "support/TempDir.h"
#include "support/WarpTestFiles.h"
#include "tools/panorama/PackList.h"
#include "warp/ZoWarp.h"
#include <gtest/gtest.h>
#include <map>
#include <sstream>

namespace {

// Pictures come from an in-memory map in place of files: six 32-pixel faces f0 to f5 and an
// 8-pixel b.png. An unknown path makes the loader return false.
class PackListTest : public ::testing::Test {
protected:
    PackListTest() {
        for (int face = 0; face < 6; ++face)
            pictures["f" + std::to_string(face) + ".png"] = zotest::WarpFacePicture(face, 32);
        pictures["b.png"] = zotest::WarpFacePicture(0, 8);
        load = [this](const std::string& path, zotools::Canvas& canvas) {
            auto found = pictures.find(path);
            if (found == pictures.end())
                return false;
            canvas = found->second;
            return true;
        };
    }
    // Parses the list text into package; on failure the message is left in error.
    bool Read(const std::string& text, zotools::WarpPackage& package) {
        std::istringstream in(text);
        return zotools::ReadPackList(in, load, package, error);
    }
    std::map<std::string, zotools::Canvas> pictures;
    zotools::PictureLoader load;
    std::string error;
};

const char* kFaces = "face 0 f0.png\nface 1 f1.png\nface 2 f2.png\n"
                     "face 3 f3.png\nface 4 f4.png\nface 5 f5.png\n";

} // namespace

// Two frames and a face grid of 2 x 2 give 6 faces x 4 = 24 blocks. Frame 0 has one block in part
// 3 and two cells, which make 2 x 2 = 4 pick triangles. Its empty part brings partCount to 2, and
// frame 1 has only an empty part, so no blocks.
TEST_F(PackListTest, ListBuildsAWarpThatLoads) {
    const std::string list = std::string("# test\nformat jpeg.zlib\ngrid 2 2\nanimgrid 4 4\n"
                                         "pickgrid 8 8\n") +
                             kFaces +
                             "entry fl\nframe\npart 3\nblock 1 1 b.png\ncell 2 2\ncell 3 2\n"
                             "emptypart\nframe\nemptypart\n";
    zotools::WarpPackage package;
    ASSERT_TRUE(Read(list, package)) << error;
    zotest::TempDir dir;
    ZoWarp warp;
    ASSERT_TRUE(warp.Load(dir.WriteFile("p.wp", zotools::WarpFileBytes(package)).c_str()));
    EXPECT_EQ(warp.Header().format, "jpeg.zlib");
    EXPECT_EQ(warp.Blocks().Count(), 24u);
    ASSERT_EQ(warp.Entries().Count(), 1u);
    EXPECT_EQ(warp.Entries()[0].name, "fl");
    EXPECT_EQ(warp.Entries()[0].partCount, 2u);
    EXPECT_EQ(warp.Entries()[0].frames[0].blocks.Count(), 1u);
    EXPECT_EQ(warp.Entries()[0].frames[0].pickMesh.TriangleCount(), 4u);
    EXPECT_EQ(warp.Entries()[0].frames[1].blocks.Count(), 0u);
}

// Each bad list must be refused, and the error must contain the expected text. A grid with no
// faces complains about face 0, and a word out of place names its line.
TEST_F(PackListTest, BadListsNameTheirProblem) {
    const struct {
        std::string text;
        const char* message;
    } cases[] = {
        {"grid 1 1\n", "face 0 has no picture"},
        {std::string(kFaces) + "face 2 nosuch.png\n", "cannot read picture nosuch.png"},
        {"frame\n", "line 1"},
        {"entry toolong\n", "line 1"},
        {"entry a\nblock 0 0 b.png\n", "line 2: no frame to add to"},
        {"format bmp9\n" + std::string(kFaces), "cannot encode face 0"},
        {"wobble 3\n", "unknown word wobble"},
    };
    for (const auto& c : cases) {
        zotools::WarpPackage package;
        EXPECT_FALSE(Read(c.text, package)) << c.text;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}
