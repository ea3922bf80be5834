/*
 * Tests for the ZoResourceManager singleton cache, using PNG files written into a temporary
 * directory that is also made the working directory, so relative paths resolve there. GetResource
 * hands out one shared object per path for as long as some pointer holds it. The entry leaves the
 * cache when the last holder lets go, so the next request reads the disk again. Other tests cover
 * newest-first ordering, missing and broken files, the language subfolder fallback, a request for
 * the wrong type, and the palette that an indexed PNG brings with it.
 */
#include "foundation/ZoCore.h"
#include "render/ZoImg.h"
#include "render/ZoPalette.h"
#include "render/ZoResourceManager.h"
#include "support/TempDir.h"
#include "tools/pictures/PngWriter.h"

#include <gtest/gtest.h>

using zotools::Canvas;
using zotools::Rgba;

namespace {

class ResourceCache : public ::testing::Test {
protected:
    // Writes a solid-colour PNG of the given size, so tests can tell which file was read from the
    // Width it reports.
    void WritePng(const std::string& relative, int width, int height) {
        Canvas canvas(width, height, 3);
        canvas.Fill(Rgba{200, 10, 10, 255});
        dir.WriteFile(relative, zotools::PngBytes(canvas));
    }

    // Members are built in order and destroyed in reverse, so cwd is restored before dir is
    // deleted.
    zotest::TempDir dir;
    zotest::ScopedWorkingDir cwd{dir.Path()};
    // The manager is a singleton that outlives each test, so tests compare counts against a value
    // taken at the start, never against absolute numbers.
    ZoResourceManager* manager = ZoResourceManager::Instance();
};

TEST_F(ResourceCache, OneObjectWhileHeldAndReadAgainAfterRelease) {
    WritePng("a.png", 4, 2);
    uint32_t before = manager->Count();
    {
        ZoIntrusivePtr<ZoImg> first = manager->GetResource<ZoImg>("a.png");
        ZoIntrusivePtr<ZoImg> second = manager->GetResource<ZoImg>("a.png");
        ASSERT_TRUE(first);
        EXPECT_EQ(first.Get(), second.Get());
        // Only the two pointers count. The cache adds no reference of its own, which is why the
        // entry disappears once both are gone.
        EXPECT_EQ(first->refcount, 2u);
        EXPECT_EQ(manager->Count(), before + 1);
        // The cache answers while the picture is held, whatever the disk says.
        WritePng("a.png", 8, 8);
        // The temporary pointer dies at the end of this statement, but first and second still keep
        // the 4-wide picture cached.
        EXPECT_EQ(manager->GetResource<ZoImg>("a.png")->Width(), 4u);
    }
    EXPECT_FALSE(manager->Contains("a.png"));
    EXPECT_EQ(manager->Count(), before);
    // Nothing holds the picture any more, so it is read from disk again and now has the 8 x 8
    // size.
    ZoIntrusivePtr<ZoImg> again = manager->GetResource<ZoImg>("a.png");
    EXPECT_EQ(again->Width(), 8u);
}

TEST_F(ResourceCache, NewestFirstAndRemovalKeepsOrder) {
    WritePng("a.png", 1, 1);
    WritePng("b.png", 1, 1);
    WritePng("c.png", 1, 1);
    ZoIntrusivePtr<ZoImg> a = manager->GetResource<ZoImg>("a.png");
    ZoIntrusivePtr<ZoImg> b = manager->GetResource<ZoImg>("b.png");
    ZoIntrusivePtr<ZoImg> c = manager->GetResource<ZoImg>("c.png");
    // The most recently requested resource sits at index 0.
    ASSERT_EQ(manager->At(0), c.Get());
    ASSERT_EQ(manager->At(1), b.Get());
    ASSERT_EQ(manager->At(2), a.Get());
    // Releasing the only holder of b removes it from the middle, and a moves up from index 2 to
    // index 1.
    b.Reset();
    EXPECT_EQ(manager->At(0), c.Get());
    EXPECT_EQ(manager->At(1), a.Get());
    // Removing something absent changes nothing.
    ZoImg stray;
    uint32_t count = manager->Count();
    manager->Remove(&stray);
    EXPECT_EQ(manager->Count(), count);
}

TEST_F(ResourceCache, MissingFileGivesNothingAndLogsNothing) {
    uint32_t before = manager->Count();
    testing::internal::CaptureStdout();
    // A missing file produces a null pointer, adds no cache entry and prints no output.
    ZoIntrusivePtr<ZoImg> image = manager->GetResource<ZoImg>("nowhere/missing.png");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_FALSE(image);
    EXPECT_EQ(manager->Count(), before);
}

TEST_F(ResourceCache, LanguageFallbackKeepsTheRequestedPath) {
    WritePng("pics/en/b.png", 3, 3);
    WritePng("pics/fr/b.png", 5, 5);
    // With the language set to "en", the request is served from the pics/en subfolder, yet the
    // object keeps the path that was asked for.
    ZoIntrusivePtr<ZoImg> english = manager->GetResource<ZoImg>("pics/b.png");
    ASSERT_TRUE(english);
    EXPECT_EQ(english->path, "pics/b.png");
    EXPECT_EQ(english->Width(), 3u);
    // Without this release the French request would be answered by the cached English picture.
    english.Reset();

    ZoCore::Instance()->SetLanguage("fr");
    ZoIntrusivePtr<ZoImg> french = manager->GetResource<ZoImg>("pics/b.png");
    // ZoCore is also a singleton, so the language is restored at once for later tests.
    ZoCore::Instance()->SetLanguage("en");
    ASSERT_TRUE(french);
    EXPECT_EQ(french->Width(), 5u);
}

TEST_F(ResourceCache, BrokenFileStaysCachedEmpty) {
    dir.WriteFile("bad.png", "not a picture at all");
    testing::internal::CaptureStdout();
    ZoIntrusivePtr<ZoImg> first = manager->GetResource<ZoImg>("bad.png");
    // The second request is served from the cache, which is why only one line gets logged for two
    // requests.
    ZoIntrusivePtr<ZoImg> second = manager->GetResource<ZoImg>("bad.png");
    std::string log = testing::internal::GetCapturedStdout();
    ASSERT_TRUE(first);
    EXPECT_EQ(first.Get(), second.Get());
    EXPECT_EQ(first->Format(), ZoPixelFormat::NONE);
    EXPECT_EQ(first->Data(), nullptr);
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
}

TEST_F(ResourceCache, ResourceOfAnotherTypeIsAMissNotAMistypedPointer) {
    WritePng("a.png", 2, 2);
    ZoIntrusivePtr<ZoImg> image = manager->GetResource<ZoImg>("a.png");
    testing::internal::CaptureStdout();
    // The cached entry is a ZoImg, so a palette request for the same path is treated as a miss: a
    // separate ZoPalette is made, and the log names the path.
    ZoIntrusivePtr<ZoPalette> palette = manager->GetResource<ZoPalette>("a.png");
    std::string log = testing::internal::GetCapturedStdout();
    ASSERT_TRUE(palette);
    EXPECT_NE(static_cast<ZoResource*>(palette.Get()), static_cast<ZoResource*>(image.Get()));
    EXPECT_NE(log.find("a.png"), std::string::npos);
    // The picture is still found as a picture.
    EXPECT_EQ(manager->GetResource<ZoImg>("a.png").Get(), image.Get());
}

TEST_F(ResourceCache, PalettePictureGetsAPaletteNamedAfterIt) {
    zotools::IndexedPicture indexed;
    indexed.width = 2;
    indexed.height = 1;
    indexed.indices = {0, 2};
    indexed.palette = {Rgba{10, 20, 30, 255}, Rgba{40, 50, 60, 255}, Rgba{70, 80, 90, 255}};
    indexed.transparency = {7};
    // The palette has three entries but the tRNS chunk has only one alpha, for entry 0.
    dir.WriteFile("pics/p.png", zotools::PngBytes(indexed));
    ZoIntrusivePtr<ZoImg> image = manager->GetResource<ZoImg>("pics/p.png");
    ASSERT_EQ(image->Format(), ZoPixelFormat::INDEXED8);
    ZoPalette* palette = image->PaletteRaw();
    ASSERT_NE(palette, nullptr);
    // The palette is named after the picture, with its extension replaced by .Pltt, and it is not
    // added to the cache.
    EXPECT_EQ(palette->path, "pics/p.Pltt");
    EXPECT_EQ(palette->type, ZoPalette::TYPE_RGBA);
    EXPECT_FALSE(manager->Contains("pics/p.Pltt"));
    // Each entry takes four bytes, so entry i is at bytes 4i to 4i+3. Entry 2 starts at byte 8 and
    // entry 3 at byte 12.
    const uint8_t* e = palette->entries;
    EXPECT_EQ(std::vector<int>(e, e + 4), (std::vector<int>{10, 20, 30, 7}));        // tRNS alpha
    EXPECT_EQ(std::vector<int>(e + 8, e + 12), (std::vector<int>{70, 80, 90, 255})); // opaque
    EXPECT_EQ(std::vector<int>(e + 12, e + 16), (std::vector<int>{0, 0, 0, 255}));   // past PLTE
}

} // namespace
