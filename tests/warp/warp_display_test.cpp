// The panorama drawn on a real OpenGL context: every face where the view
// angles say, upright and unmirrored; animation frames streamed and released.
#include "render/ZoRenderer.h"
#include "support/GLTestWindow.h"
#include "support/TempDir.h"
#include "support/WarpTestFiles.h"
#include "warp/ZoWarp.h"
#include "warp/ZoWarpTransition.h"
#include "warp/ZoWarpView.h"
#include <SDL2/SDL.h>
#include <cmath>
#include <gtest/gtest.h>

namespace {

const int kSize = 128;

// The face a direction from the cube's centre meets, and where on the
// face's picture (u to the right, v upwards, both 0 to 1), inverting the
// cube table.
struct FaceHit {
    int face;
    float u, v;
};

FaceHit Hit(const ZoVector3f32& d) {
    const float ax = std::fabs(d.x), ay = std::fabs(d.y), az = std::fabs(d.z);
    float s, t;
    int face;
    if (ay >= ax && ay >= az) {
        const float k = 500.0f / ay;
        face = d.y > 0 ? 0 : 1;
        s = -d.x * k;
        t = d.y > 0 ? -d.z * k : d.z * k;
    } else if (az >= ax) {
        const float k = 500.0f / az;
        face = d.z > 0 ? 2 : 3;
        s = d.z > 0 ? -d.x * k : d.x * k;
        t = d.y * k;
    } else {
        const float k = 500.0f / ax;
        face = d.x > 0 ? 4 : 5;
        s = d.x > 0 ? d.z * k : -d.z * k;
        t = d.y * k;
    }
    return {face, (s + 500.0f) / 1000.0f, (t + 500.0f) / 1000.0f};
}

bool NearEdge(float a) {
    return std::fabs(a) < 0.04f || std::fabs(a - 0.5f) < 0.04f || std::fabs(a - 1.0f) < 0.04f;
}

zotest::Pixel Expected(const FaceHit& hit) {
    const zotools::Rgba c = hit.u < 0.5f && hit.v > 0.5f ? zotools::Rgba{255, 255, 255, 255}
                                                         : zotest::WarpFaceColor(hit.face);
    return {c.r, c.g, c.b, 255};
}

class WarpDisplay : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(window.Ok()) << window.Error();
        // 48-pixel faces on a 2 x 2 grid: 24-pixel blocks in 32-pixel
        // textures, so padding would show if the blocks sampled it.
        const std::string path =
            dir.WriteFile("w.wp", zotools::WarpFileBytes(zotest::MakeTestWarp("png", 2, 48)));
        ASSERT_TRUE(warp.Load(path.c_str()));
        warp.SetActive(true);
        warp.SetViewportSize(kSize, kSize);
    }

    void Render(float yaw, float pitch) {
        view.yaw = yaw;
        view.pitch = ZoWarpView::ClampPitch(pitch);
        warp.camera.SetOrientation(view.CameraOrientation());
        warp.Update();
        window.Reset(0, 0, 0, 1);
        ZoRenderer::Instance()->matrixMode = ZoRenderer::MODELVIEW;
        warp.Draw();
        window.Finish();
    }

    // Compares a grid of pixels with what the cube table puts there.
    void ExpectPanorama() {
        int compared = 0;
        for (int j = 0; j < 12; ++j)
            for (int i = 0; i < 12; ++i) {
                const int x = 5 + i * 10, y = 5 + j * 10;
                ZoVector3f32 origin, direction;
                warp.camera.GetRay({x + 0.5f, y + 0.5f, 0}, &origin, &direction);
                const FaceHit hit = Hit(direction);
                if (NearEdge(hit.u) || NearEdge(hit.v))
                    continue;
                ++compared;
                const zotest::Pixel got = window.ReadPixel(x, y);
                ASSERT_TRUE(got.Near(Expected(hit), 8))
                    << "pixel " << x << "," << y << " face " << hit.face << " u " << hit.u << " v "
                    << hit.v << " got " << got.ToString();
            }
        EXPECT_GT(compared, 40);
    }

    zotest::GLTestWindow window{kSize, kSize};
    zotest::TempDir dir;
    ZoWarp warp;
    ZoWarpView view;
};

struct FinishedRecorder {
    bool OnFinished(const ZoString& name) {
        names.push_back(name.CStr());
        return false;
    }
    std::vector<std::string> names;
};

} // namespace

TEST_F(WarpDisplay, FacesAppearWhereTheViewAnglesSay) {
    const struct {
        float yaw;
        int face;
    } turns[] = {{0, 3}, {90, 4}, {180, 2}, {270, 5}};
    for (const auto& turn : turns) {
        SCOPED_TRACE(testing::Message() << "yaw " << turn.yaw);
        Render(turn.yaw, 0);
        const zotools::Rgba c = zotest::WarpFaceColor(turn.face);
        // The centre of a face is the corner of its white top-left quarter:
        // white up and to the left, the face colour elsewhere.
        EXPECT_TRUE(window.ReadPixel(40, 88).Near({255, 255, 255, 255}, 8));
        EXPECT_TRUE(window.ReadPixel(88, 88).Near({c.r, c.g, c.b, 255}, 8));
        EXPECT_TRUE(window.ReadPixel(40, 40).Near({c.r, c.g, c.b, 255}, 8));
        ExpectPanorama();
    }
}

TEST_F(WarpDisplay, PitchLimitsShowTheTopAndTheBottom) {
    for (float yaw : {0.0f, 90.0f, 200.0f}) {
        SCOPED_TRACE(testing::Message() << "yaw " << yaw);
        Render(yaw, -1000); // clamped to -55: looking up
        ExpectPanorama();
        EXPECT_EQ(Hit(warp.camera.orientation.Rotate({0, 0, -1})).face, 0);
        Render(yaw, 1000); // clamped to 45: looking down
        ExpectPanorama();
        const zotools::Rgba c = zotest::WarpFaceColor(1);
        EXPECT_GT(window.CountPixels({c.r, c.g, c.b, 255}, 0, 0, kSize, kSize / 2, 8), 0);
    }
}

TEST_F(WarpDisplay, AnimationFramesStreamAndAreReleasedWhenLeft) {
    FinishedRecorder recorder;
    warp.animationFinishedCallbacks.Add(&recorder, &FinishedRecorder::OnFinished, 0);
    ZoWarp::AnimData& anim = *warp.FindEntry("anim");
    // The panorama first: its pictures take longer than a frame to load
    // on a busy machine, and the animation's clock starts with it.
    Render(0, 0);
    for (const ZoWarpBloc& block : warp.Blocks())
        EXPECT_TRUE(block.HasTexture());
    ASSERT_TRUE(warp.StartAnimation("anim", 1, false));
    Render(0, 0);
    ASSERT_EQ(anim.currentFrame, 0u);
    EXPECT_TRUE(anim.frames[0].blocks[0].HasTexture());
    EXPECT_FALSE(anim.frames[1].blocks[0].HasTexture());
    // The object stands behind the view: its picture is not read.
    EXPECT_FALSE(warp.FindEntry("ob")->frames[0].blocks[0].HasTexture());
    SDL_Delay(250); // past the three frames at 15 per second
    Render(0, 0);
    Render(0, 0);
    EXPECT_EQ(anim.currentFrame, 2u);
    EXPECT_EQ(anim.loops, 0);
    EXPECT_FALSE(anim.frames[0].blocks[0].HasTexture());
    EXPECT_TRUE(anim.frames[2].blocks[0].HasTexture());
    EXPECT_EQ(recorder.names, std::vector<std::string>{"anim"});
    warp.UnloadTextures();
    EXPECT_FALSE(warp.Blocks()[0].HasTexture());
}

TEST_F(WarpDisplay, InactiveOrTransparentWarpDrawsNothing) {
    warp.SetActive(false);
    Render(0, 0);
    EXPECT_EQ(window.ReadPixel(64, 64), (zotest::Pixel{0, 0, 0, 255}));
    warp.SetActive(true);
    warp.SetColor(ZoColor(255, 255, 255, 0));
    Render(0, 0);
    EXPECT_EQ(window.ReadPixel(64, 64), (zotest::Pixel{0, 0, 0, 255}));
}

namespace {
struct FinishCounter {
    bool OnFinished() {
        ++count;
        return false;
    }
    int count = 0;
};
} // namespace

TEST_F(WarpDisplay, CrossFadeZoomsTheOldViewAwayAndReleasesItsTextures) {
    ZoWarp next;
    ASSERT_TRUE(next.Load((dir.Path() + "/w.wp").c_str()));
    next.SetActive(true);
    next.SetViewportSize(kSize, kSize);
    Render(0, 0); // the old view's pictures are resident
    ZoWarpTransition transition;
    FinishCounter finished;
    transition.onFinished.Add(&finished, &FinishCounter::OnFinished, 0);
    transition.Begin(&warp, nullptr, &next, nullptr, 1000);
    ASSERT_TRUE(transition.IsRunning());
    EXPECT_TRUE(transition.snapshot.texture);
    EXPECT_FALSE(warp.Blocks()[0].HasTexture());
    EXPECT_TRUE(next.Blocks()[0].HasTexture());
    ZoMovement3& m = transition.movement;
    const double start = m.StartTime();
    const struct {
        double at;
        float scale, opacity;
    } steps[] = {{1000.0 / 3, 2, 1}, {2000.0 / 3, 4, 0}, {1000, 4, 0}};
    for (const auto& step : steps) {
        m.Update(start + step.at);
        EXPECT_NEAR(transition.snapshot.Scale().x, step.scale, 1e-3);
        EXPECT_NEAR(transition.snapshot.Opacity(), step.opacity, 1e-3);
    }
    EXPECT_EQ(finished.count, 0);
    m.Update(start + 1001); // the movement reports its end at the next update
    EXPECT_EQ(finished.count, 1);
    EXPECT_FALSE(transition.IsRunning());
}

TEST_F(WarpDisplay, CrossFadeWithoutAnOldViewEndsAtOnce) {
    ZoWarpTransition transition;
    FinishCounter finished;
    transition.onFinished.Add(&finished, &FinishCounter::OnFinished, 0);
    transition.Begin(nullptr, nullptr, &warp, nullptr, 1000);
    EXPECT_EQ(finished.count, 1);
    EXPECT_TRUE(warp.Blocks()[0].HasTexture());
}
