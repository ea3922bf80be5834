// Panorama pictures decoded on worker threads: the same textures and the
// same log lines as one thread decoding them in turn, and a warp that goes
// away while its pictures are decoded leaves the workers nothing freed.
#include "foundation/ZoThreadPool.h"
#include "support/GLTestWindow.h"
#include "support/TempDir.h"
#include "support/WarpTestFiles.h"
#include "warp/ZoWarp.h"
#include "warp/ZoWarpBlockLoader.h"
#include "warp/ZoWarpView.h"
#include <SDL2/SDL_opengl.h>
#include <algorithm>
#include <cstdio>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>

namespace {

std::vector<uint8_t> TexelsOf(const Zo3DTexture& texture) {
    std::vector<uint8_t> texels(size_t(texture.texWidth) * texture.texHeight * 4);
    if (!texture.created)
        return {};
    glBindTexture(GL_TEXTURE_2D, texture.glName);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    return texels;
}

std::vector<std::string> SortedLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    std::sort(lines.begin(), lines.end());
    return lines;
}

class WarpLoader : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override { ASSERT_TRUE(window.Ok()) << window.Error(); }

    std::string WriteWarp(const std::string& name, uint32_t n, int faceSize) {
        return dir.WriteFile(name,
                             zotools::WarpFileBytes(zotest::MakeTestWarp(GetParam(), n, faceSize)));
    }

    zotest::GLTestWindow window{16, 16};
    zotest::TempDir dir;
};

// 96-pixel blocks (padded textures); block 4's picture is overwritten with
// zeros and block 7 points past the end of the file: both fail to decode.
TEST_P(WarpLoader, WorkersGiveTheTexturesAndLogLinesOfOneThread) {
    std::string bytes = zotools::WarpFileBytes(zotest::MakeTestWarp(GetParam(), 3, 288));
    ZoWarp probe;
    ASSERT_TRUE(probe.Load(dir.WriteFile("probe.wp", bytes).c_str()));
    const uint32_t broken = probe.Blocks()[4].offset;
    std::fill(bytes.begin() + broken, bytes.begin() + broken + 32, '\0');
    ZoWarp warp;
    ASSERT_TRUE(warp.Load(dir.WriteFile("w.wp", bytes).c_str()));

    ZoArray<ZoWarpBloc> alone = warp.Blocks();
    ZoArray<ZoWarpBloc> pooled = warp.Blocks();
    alone[7].offset = pooled[7].offset = uint32_t(bytes.size()) + 100;

    testing::internal::CaptureStdout();
    for (ZoWarpBloc& block : alone)
        block.LoadTexture(warp.File(), warp.Header().format);
    const std::string aloneLog = testing::internal::GetCapturedStdout();

    ZoThreadPool pool(3);
    testing::internal::CaptureStdout();
    {
        ZoWarpBlockLoader loader(&pool);
        loader.LoadAll(warp.File(), warp.Header().format, pooled);
    }
    const std::string pooledLog = testing::internal::GetCapturedStdout();

    EXPECT_EQ(SortedLines(pooledLog), SortedLines(aloneLog));
    EXPECT_GE(SortedLines(pooledLog).size(), 2u);
    ASSERT_EQ(pooled.Count(), alone.Count());
    for (uint32_t i = 0; i < pooled.Count(); ++i) {
        SCOPED_TRACE(testing::Message() << "block " << i);
        ASSERT_EQ(pooled[i].HasTexture(), alone[i].HasTexture());
        if (!alone[i].HasTexture())
            continue;
        EXPECT_EQ(pooled[i].texture->created, alone[i].texture->created);
        EXPECT_TRUE(TexelsOf(*pooled[i].texture) == TexelsOf(*alone[i].texture));
    }
    for (uint32_t failed : {4u, 7u}) // drawn untextured
        EXPECT_TRUE(pooled[failed].HasTexture() && !pooled[failed].texture->created) << failed;
    EXPECT_TRUE(pooled[5].HasTexture() && pooled[5].texture->created);
}

// Pictures decoded ahead are taken by the first update; loading another
// file drops those of the previous one.
TEST_P(WarpLoader, PrefetchedPicturesServeTheFirstUpdateAndAnotherLoadDropsThem) {
    const std::string first = WriteWarp("a.wp", 2, 64);
    const std::string second = WriteWarp("b.wp", 3, 96);
    ZoWarp warp;
    ASSERT_TRUE(warp.Load(first.c_str()));
    warp.SetActive(true);
    warp.PrefetchPictures();
    ZoThreadPool::Shared().WaitUntilIdle();
    EXPECT_EQ(warp.PrefetchedCount(), 24u);
    warp.Update();
    EXPECT_EQ(warp.PrefetchedCount(), 0u);
    for (const ZoWarpBloc& block : warp.Blocks())
        EXPECT_TRUE(block.HasTexture() && block.texture->created);

    ZoWarp next;
    ASSERT_TRUE(next.Load(first.c_str()));
    next.PrefetchPictures();
    ASSERT_TRUE(next.Load(second.c_str()));
    EXPECT_EQ(next.PrefetchedCount(), 0u);
    next.SetActive(true);
    next.Update();
    ASSERT_EQ(next.Blocks().Count(), 54u);
    for (const ZoWarpBloc& block : next.Blocks())
        EXPECT_TRUE(block.HasTexture() && block.texture->created);
}

// Run under the address and thread sanitizers: a worker never touches the
// warp, its file or its blocks, and what it decodes is freed by whoever
// holds the batch last.
TEST_P(WarpLoader, LeavingWhileWorkersDecodeFreesNothingUnderThem) {
    const std::string path = WriteWarp("big.wp", 4, 512);
    for (int round = 0; round < 3; ++round) {
        auto warp = std::make_unique<ZoWarp>();
        ASSERT_TRUE(warp->Load(path.c_str()));
        warp->PrefetchPictures();
        if (round == 0)
            warp.reset();
        else if (round == 1)
            warp->Clear();
        else
            warp->UnloadTextures(), warp.reset();
    }
    ZoThreadPool::Shared().WaitUntilIdle();
}

// While an animation plays, workers decode the frame after the current one,
// each from the file at the warp's path, and the update that shows that
// frame takes their pictures. To tell them from what the main thread would
// read through its open handle, the file at the path is replaced once the
// warp is open by a copy whose frame 1 pictures are broken: the frame then
// shows untextured blocks, the workers' result.
TEST_P(WarpLoader, TheNextAnimationFrameIsDecodedOnWorkersAndTaken) {
    std::string bytes = zotools::WarpFileBytes(zotest::MakeTestWarp(GetParam(), 2, 64));
    const std::string path = dir.WriteFile("anim.wp", bytes);
    ZoWarp warp;
    ASSERT_TRUE(warp.Load(path.c_str()));
    warp.SetActive(true);
    warp.SetViewportSize(64, 64);
    warp.camera.SetOrientation(ZoWarpView().CameraOrientation()); // the animation's face
    ZoWarp::AnimData& anim = *warp.FindEntry("anim");
    for (const ZoWarpBloc& block : anim.frames[1].blocks)
        std::fill_n(bytes.begin() + block.offset, 16, '\0');
    const std::string broken = dir.WriteFile("broken.wp", bytes);
    ASSERT_EQ(std::rename(broken.c_str(), path.c_str()), 0);

    warp.Update(); // the panorama
    ASSERT_TRUE(warp.StartAnimation("anim", -1, false));
    anim.timer.Pause(); // frame 0 until the test moves on
    warp.Update();
    ASSERT_EQ(anim.currentFrame, 0u);
    EXPECT_TRUE(anim.frames[0].blocks[0].HasTexture() && anim.frames[0].blocks[0].texture->created);
    EXPECT_EQ(anim.aheadFrame, 1u);
    ZoThreadPool::Shared().WaitUntilIdle();

    anim.firstFrame = 1; // the clock stands still: the next update shows frame 1
    warp.Update();
    ASSERT_EQ(anim.currentFrame, 1u);
    ASSERT_TRUE(anim.frames[1].blocks[0].HasTexture());
    EXPECT_FALSE(anim.frames[1].blocks[0].texture->created);
    EXPECT_EQ(anim.aheadFrame, 2u); // then 1 again: frames 1 and 2 loop
    ZoThreadPool::Shared().WaitUntilIdle();
    warp.UnloadTextures(); // drops the batch of frame 2
    EXPECT_EQ(anim.aheadFrame, UINT32_MAX);
}

INSTANTIATE_TEST_SUITE_P(Formats, WarpLoader, ::testing::Values("png", "jpeg", "jpeg.zlib"));

} // namespace
