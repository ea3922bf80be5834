// Markers drawn over the panorama: hidden until the markers are shown,
// the normal picture at the marker's projected point, the pointer-over
// picture while its exit is under the pointer.
#include "gui/ZoGuiCamera.h"
#include "render/ZoRenderer.h"
#include "support/GLTestWindow.h"
#include "support/TempDir.h"
#include "support/WarpTestFiles.h"
#include "tools/pictures/PictureFile.h"
#include "warp/ZoWarp.h"
#include "warp/ZoWarpView.h"
#include <gtest/gtest.h>

namespace {

// Window side in pixels; each check reads the pixel at (64, 64), the middle of the window.
const int kSize = 128;
const zotest::Pixel kNormal{255, 0, 255, 255};
const zotest::Pixel kOver{0, 255, 0, 255};

// Writes a w x h picture filled with p's colour, alpha forced to 255, under 2D/Menus/InGame in
// dir. A failing ASSERT_TRUE here returns only from this helper, not from the test.
void WriteSolid(const zotest::TempDir& dir, const std::string& file, int w, int h,
                const zotest::Pixel& p) {
    zotools::Canvas canvas(w, h, 4);
    canvas.Fill(zotools::Rgba{p.r, p.g, p.b, 255});
    std::string error;
    ASSERT_TRUE(zotools::WritePicture(dir.Path() + "/2D/Menus/InGame/" + file, canvas, 90, &error))
        << error;
}

TEST(WarpMarkersDisplay, MarkersShowOnlyWhenShownAndHighlightUnderThePointer) {
    zotest::GLTestWindow window{kSize, kSize};
    ASSERT_TRUE(window.Ok()) << window.Error();
    zotest::TempDir dir;
    // Creates the 2D/Menus/InGame folder by writing an empty file into it, so the pictures written
    // next have somewhere to go.
    dir.WriteFile("2D/Menus/InGame/.keep", "");
    WriteSolid(dir, "Marker_0.png", 16, 128, kNormal);
    WriteSolid(dir, "Marker_0_over.png", 16, 16, kOver);
    // The working directory stays inside dir until inDir goes out of scope, so relative paths used
    // while the test runs resolve there.
    zotest::ScopedWorkingDir inDir(dir.Path());

    ZoWarp warp;
    const std::string wp =
        dir.WriteFile("w.wp", zotools::WarpFileBytes(zotest::MakeTestWarp("png", 1, 8)));
    ASSERT_TRUE(warp.Load(wp.c_str()));
    warp.SetActive(true);
    warp.SetViewportSize(kSize, kSize);
    FitGuiCamera(kSize, kSize);
    ZoWarp::ExitData exit;
    exit.targetPath = "3D\\next.wp";
    exit.gridSize = 2;
    exit.markerIndex = warp.AddMarker(ZoVector3f32(0, 0, -500)); // straight ahead
    // Two by two loop over x and y: four cells on face 3, which is every cell of the 2 x 2 grid.
    for (int x = 0; x < 2; ++x)
        for (int y = 0; y < 2; ++y)
            exit.cells.PushBack({3, x, y}); // the whole front face
    warp.AddExit(exit);
    warp.SetMarker("next.wp", 0, 0);

    ZoWarpView view;
    warp.camera.SetOrientation(view.CameraOrientation());
    // Each call steps the warp, clears to opaque black, puts the renderer back in MODELVIEW mode,
    // draws and reads the middle pixel. Every check therefore sees a fresh frame of the warp's
    // current state.
    auto centre = [&]() {
        warp.Update();
        window.Reset(0, 0, 0, 1);
        ZoRenderer::Instance()->matrixMode = ZoRenderer::MODELVIEW;
        warp.Draw();
        window.Finish();
        return window.ReadPixel(kSize / 2, kSize / 2);
    };
    EXPECT_NE(centre(), kNormal); // markers not shown yet
    warp.SetMarkersShown(true);
    // Near allows a difference of up to 4 in each channel.
    EXPECT_TRUE(centre().Near(kNormal, 4)) << centre().ToString();
    // The pointer sits over the exit's cells, which cover the whole front face, so the exit's
    // marker switches to its pointer-over picture.
    warp.PointerMovedTo(kSize / 2, kSize / 2);
    EXPECT_TRUE(centre().Near(kOver, 4)) << centre().ToString();
    // Cancelling drops the hover, so the marker goes back to its normal picture.
    warp.CancelMarkerPress();
    EXPECT_TRUE(centre().Near(kNormal, 4)) << centre().ToString();
    // Deactivating takes back the pointer-move listener that SetActive(true) added, before the
    // window and dir are destroyed.
    warp.SetActive(false);
}

} // namespace
