/*
 * Tests ZoCore's language and path handling. The fixture makes a temporary folder the working
 * directory and sets the language to "fr", then sets it back to "en" afterwards. The FindLocalised
 * cases show the lookup order: the path as given, then the language subfolder before the file
 * name, then the "en" subfolder, otherwise an empty result. Other tests cover how the executable
 * path is normalised and moves the working directory, and what Log returns.
 */
#include <gtest/gtest.h>

#include "foundation/ZoCore.h"
#include "foundation/ZoLog.h"
#include "support/TempDir.h"

#include <filesystem>
#include <string>

namespace {

// A temporary data folder made the working directory, with the core's
// language set to "fr" for the duration of a test.
class FindLocalisedTest : public ::testing::Test {
protected:
    // workingDir is built from root, so root must be declared first; members are constructed in
    // declaration order.
    FindLocalisedTest() : workingDir(root.Path()) { ZoCore::Instance()->SetLanguage("fr"); }
    ~FindLocalisedTest() override { ZoCore::Instance()->SetLanguage("en"); }

    // Copies the result into a std::string so EXPECT_EQ compares the text, not pointers.
    std::string Find(const char* path) { return ZoCore::Instance()->FindLocalised(path).CStr(); }

    zotest::TempDir root;
    zotest::ScopedWorkingDir workingDir;
};

} // namespace

TEST(ZoCore, StartsInEnglishWithoutDocumentsFolderName) {
    ZoCore core;
    EXPECT_STREQ(core.Language().CStr(), "en");
    EXPECT_TRUE(core.DocumentsFolderName().IsEmpty());
}

// Each case writes only one candidate file. "Texts/de/menu.png" matches neither "fr" nor "en", so
// the lookup yields an empty string.
TEST_F(FindLocalisedTest, PrefersThePathThenTheLanguageThenEnglish) {
    struct Case {
        std::string present;
        const char* expected;
    };
    const Case cases[] = {
        {"Texts/menu.png", "Texts/menu.png"},
        {"Texts/fr/menu.png", "Texts/fr/menu.png"},
        {"Texts/en/menu.png", "Texts/en/menu.png"},
        {"Texts/de/menu.png", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.present);
        // Removes the previous case's file so only one candidate exists at a time.
        std::filesystem::remove_all(root.Path() + "/Texts");
        root.WriteFile(c.present, "x");
        EXPECT_EQ(Find("Texts/menu.png"), c.expected);
    }
}

TEST_F(FindLocalisedTest, LanguageVariantWinsOverEnglish) {
    root.WriteFile("Texts/fr/menu.png", "fr");
    root.WriteFile("Texts/en/menu.png", "en");
    EXPECT_EQ(Find("Texts/menu.png"), "Texts/fr/menu.png");
    // Backslashes in the request come back as slashes in the result.
    EXPECT_EQ(Find("Texts\\menu.png"), "Texts/fr/menu.png");
}

// A bare file name is looked up in the language folders under the working directory, with "fr"
// again beating "en".
TEST_F(FindLocalisedTest, BareFileNameLooksInLanguageFoldersOfTheWorkingDirectory) {
    root.WriteFile("en/menu.png", "en");
    EXPECT_EQ(Find("menu.png"), "en/menu.png");
    root.WriteFile("fr/menu.png", "fr");
    EXPECT_EQ(Find("menu.png"), "fr/menu.png");
}

// Directories that carry the file's name are skipped. An empty path, or one that ends in a
// separator, finds nothing.
TEST_F(FindLocalisedTest, FoldersAreNotFiles) {
    std::filesystem::create_directories(root.Path() + "/Texts/menu.png");
    std::filesystem::create_directories(root.Path() + "/Texts/fr/menu.png");
    root.WriteFile("Texts/en/menu.png", "en");
    EXPECT_EQ(Find("Texts/menu.png"), "Texts/en/menu.png");
    EXPECT_EQ(Find(""), "");
    EXPECT_EQ(Find("Texts/"), "");
}

// The backslash path is stored with slashes, and the current directory becomes the canonical
// game/bin folder.
TEST(ZoCore, ExecutablePathIsNormalisedAndItsFolderBecomesTheWorkingDirectory) {
    zotest::TempDir root;
    std::filesystem::create_directories(root.Path() + "/game/bin");
    zotest::ScopedWorkingDir restore(root.Path());
    ZoCore core;
    core.SetExecutablePath("game\\bin\\zorvane");
    EXPECT_STREQ(core.ExecutablePath().CStr(), "game/bin/zorvane");
    EXPECT_EQ(std::filesystem::current_path(),
              std::filesystem::canonical(root.Path() + "/game/bin"));
}

// Log prints to stdout and returns the number of characters written: 16 for "[Test] value -5\n".
TEST(Log, WritesExactlyTheFormattedText) {
    testing::internal::CaptureStdout();
    int written = Log("[Test] %s %d\n", "value", -5);
    std::string output = testing::internal::GetCapturedStdout();
    EXPECT_EQ(output, "[Test] value -5\n");
    EXPECT_EQ(written, int(output.size()));
}
