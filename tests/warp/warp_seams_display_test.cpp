// Blocks whose pictures are not a power of two wide sit in padded textures;
// linear filtering at a block's edge must sample the block's own picture,
// not the padding, or dark seams show between neighbouring blocks.
#include "render/ZoRenderer.h"
#include "support/GLTestWindow.h"
#include "support/TempDir.h"
#include "support/WarpTestFiles.h"
#include "warp/ZoWarp.h"
#include "warp/ZoWarpView.h"
#include <gtest/gtest.h>

namespace {

const int kSize = 128;

class WarpSeams : public ::testing::TestWithParam<const char*> {};

// Face 3 straight ahead: 288-pixel faces on a 3 x 3 grid are 96-pixel
// blocks in 128-pixel textures. The row below the centre and the column to
// its right lie in the face colour (the white quarter is up and left) and
// cross two block seams each.
TEST_P(WarpSeams, BlocksMeetWithoutDarkLines) {
    zotest::GLTestWindow window{kSize, kSize};
    ASSERT_TRUE(window.Ok()) << window.Error();
    zotest::TempDir dir;
    const std::string path =
        dir.WriteFile("s.wp", zotools::WarpFileBytes(zotest::MakeTestWarp(GetParam(), 3, 288)));
    ZoWarp warp;
    ASSERT_TRUE(warp.Load(path.c_str()));
    warp.SetActive(true);
    warp.SetViewportSize(kSize, kSize);
    ZoWarpView view;
    warp.camera.SetOrientation(view.CameraOrientation());
    warp.Update();
    window.Reset(0, 0, 0, 1);
    ZoRenderer::Instance()->matrixMode = ZoRenderer::MODELVIEW;
    warp.Draw();
    window.Finish();

    const zotools::Rgba c = zotest::WarpFaceColor(3);
    const zotest::Pixel face{c.r, c.g, c.b, 255};
    int wrong = 0;
    for (int i = 0; i < kSize; ++i)
        for (const zotest::Pixel got : {window.ReadPixel(i, 32), window.ReadPixel(96, i)})
            if (!got.Near(face, 10) && ++wrong <= 5)
                ADD_FAILURE() << "pixel " << i << " got " << got.ToString();
    EXPECT_EQ(wrong, 0);
}

INSTANTIATE_TEST_SUITE_P(Formats, WarpSeams, ::testing::Values("png", "jpeg", "jpeg.zlib"));

} // namespace
