// The scenes the exits lead to are decoded in the background once a scene
// change has ended; a later change drops what no longer leads anywhere.
#include "support/GameTestSupport.h"

#include "foundation/ZoThreadPool.h"
#include "warp/ZoWarp.h"

#include <gtest/gtest.h>
#include <map>

namespace {

class GameWarpPrefetch : public GameWarpFixture {
protected:
    // Cached scene path -> its pictures decoded ahead, once the workers
    // are done.
    std::map<std::string, uint32_t> Prefetched() {
        ZoThreadPool::Shared().WaitUntilIdle();
        std::map<std::string, uint32_t> found;
        for (size_t i = 0; i < Game().CachedWarpCount(); ++i)
            found[Game().CachedWarp(i)->path.CStr()] = Game().CachedWarp(i)->PrefetchedCount();
        return found;
    }
};

TEST_F(GameWarpPrefetch, NeighboursAreDecodedAheadAndDroppedWhenNoLongerNeighbours) {
    for (const char* scene : {kA, kB, kC, kD})
        WriteScene(scene, "");
    StartNewGame();
    Frame();
    Frame();
    // Scene A leads to B and D: six one-block faces each.
    using Counts = std::map<std::string, uint32_t>;
    EXPECT_EQ(Prefetched(), (Counts{{kAPath, 0}, {kBPath, 6}, {kDPath, 6}}));

    Game().ChangeWarp(kBPath, false);
    Frame();
    Frame();
    // B took its pictures ahead; D was dropped with its own; C is new.
    for (const ZoWarpBloc& block : Game().CurrentWarp()->Blocks())
        EXPECT_TRUE(block.HasTexture() && block.texture->created);
    EXPECT_EQ(Prefetched(), (Counts{{kAPath, 6}, {kBPath, 0}, {kCPath, 6}}));
}

} // namespace
