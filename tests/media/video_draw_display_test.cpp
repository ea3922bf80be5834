// A video layout drawn into a window and read back: the picture upright,
// the newest frame on screen after the frame update.
#include "foundation/ZoClock.h"
#include "media/ZoVideoLayout.h"
#include "platform/ZoMainWindow.h"
#include "render/ZoRenderer.h"
#include "support/ScreenTestSupport.h"
#include "support/TempDir.h"
#include "support/VideoTestFiles.h"
#include "tools/video/VideoPatterns.h"

#include <gtest/gtest.h>

namespace {

const int kSide = 64; // the suite window's side

// The picture's top half white and its bottom half black; from frame 5 on
// the bottom half turns grey.
void PaintHalves(int index, const zotools::VideoSpec& spec, zotools::YCbCrFrame& frame) {
    for (int row = 0; row < frame.height; ++row)
        for (int x = 0; x < frame.width; ++x) {
            const bool top = row - spec.offsetY < spec.height / 2;
            frame.Set(x, row, top ? 235 : (index >= 5 ? 126 : 16), 128, 128);
        }
}

class VideoDrawDisplayTest : public zotest::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        window = ZoMainWindow::Instance();
        window->camera.SetProjectionType(ZoCamera::ORTHOGRAPHIC);
        window->SetSize({kSide, kSide, 0});
    }
    void TearDown() override { window->RemoveAllChildren(); }
    void DrawFrame(uint64_t ms) {
        clock.Advance(ms * 1000);
        ZoVideoLayout::UpdateAllVideos();
        gl->Reset(0, 0, 0, 1);
        window->UpdateAll();
        window->DrawOverlay();
        gl->Finish();
    }
    zotest::Pixel At(int x, int y) { return gl->ReadPixelTopDown(x, y); }

    ZoMainWindow* window = nullptr;
    zotest::TempDir dir;
};

TEST_F(VideoDrawDisplayTest, ThePictureStandsUprightAndFollowsThePlay) {
    const std::string path = dir.WriteFile(
        "halves.ogv", zotools::EncodeTheora(zotest::IndexVideo(10, 25, 32, 32, 0, 0), PaintHalves));
    ZoVideoLayout video;
    ASSERT_TRUE(video.open(ZoString(path.c_str())));
    video.SetSize({32, 32, 1});
    video.SetAnchor({0, 0, 0.5f});
    video.SetPosition({0, 0, 0}); // the top-left quarter of the window
    window->AddChild(&video);
    video.Play();
    DrawFrame(0);
    const zotest::Pixel white{255, 255, 255, 255}, black{0, 0, 0, 255}, grey{128, 128, 128, 255};
    EXPECT_TRUE(At(16, 4).Near(white, 12)) << At(16, 4).ToString();
    EXPECT_TRUE(At(16, 28).Near(black, 12)) << At(16, 28).ToString();
    EXPECT_EQ(At(48, 48), black);
    DrawFrame(250); // frame 6
    EXPECT_TRUE(At(16, 28).Near(grey, 12)) << At(16, 28).ToString();
    EXPECT_TRUE(At(16, 4).Near(white, 12)) << At(16, 4).ToString();
}

} // namespace
