// The built demo data folder against the names its files give to each
// other, and the checker itself on a small folder with one fault of each kind.
#include "support/DataFolderCheck.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

using zotest::DataFolderCheck;

namespace {

// Puts each fault on its own line, indented two spaces, so a failed expectation prints the whole
// list under it. No faults gives an empty string.
std::string Lines(const std::vector<std::string>& faults) {
    std::string text;
    for (const std::string& fault : faults)
        text += "  " + fault + "\n";
    return text;
}

// Each test gets the data folder from ZO_GAME_DIR. SetUp stops the test with a fatal failure
// unless the variable is set and the folder holds Texts/en.xml as a regular file. The `dir &&`
// test runs first because getenv answers null when the variable is unset, and a string cannot be
// built from null.
class DemoDataCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* dir = std::getenv("ZO_GAME_DIR");
        ASSERT_TRUE(dir && std::filesystem::is_regular_file(std::string(dir) + "/Texts/en.xml"))
            << "ZO_GAME_DIR must name the built demo data folder";
        // root is set only once the assertion has passed, so the test bodies never see an
        // unchecked path.
        root = dir;
    }
    std::string root;
};

TEST_F(DemoDataCheckTest, EveryFileTheDataNamesExistsWithItsCase) {
    // Each test builds its own checker on root, and the failure message lists every fault that was
    // found, not only the first.
    const auto missing = DataFolderCheck(root).MissingFiles();
    EXPECT_TRUE(missing.empty()) << Lines(missing);
}

TEST_F(DemoDataCheckTest, EveryExitLeadsToASceneWithItsDescriptionAndScript) {
    const auto broken = DataFolderCheck(root).BrokenExits();
    EXPECT_TRUE(broken.empty()) << Lines(broken);
}

TEST_F(DemoDataCheckTest, EveryTextIdOfTheScriptsIsInTheEnglishTexts) {
    const auto unknown = DataFolderCheck(root).UnknownTextIds();
    EXPECT_TRUE(unknown.empty()) << Lines(unknown);
}

// A folder where each check has one fault to find among names that are fine.
class DataFolderCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The group names nest into the text ids: the value deep under notify and sub is
        // "notify.sub.deep", book is "notify.book", and top, outside any group, is "top".
        dir.WriteFile("Texts/en.xml", "<texts><group name=\"notify\"><group name=\"sub\">"
                                      "<value name=\"deep\" value=\"x\"/></group>"
                                      "<value name=\"book\" value=\"A book\"/></group>"
                                      "<value name=\"top\" value=\"y\"/></texts>");
        dir.WriteFile("GUI/InGame.lua", "-- the screen\n");
        dir.WriteFile("GUI/en/Confirm.lua", "\n");
        dir.WriteFile("GUI/Picture.png", "");
        // The picture is named relative to the GUI folder, and GUI/Picture.png exists, so this
        // gives no fault.
        dir.WriteFile("GUI/Screen.xml", "<sprite file=\"./Picture.png\"/>");
        dir.WriteFile("Sounds/Voices/en/Keeper.ogg", "");
        dir.WriteFile("3D/cs/Warp_0001.wp", "");
        // Warp_0002.wp exists but has no .xml or .lua beside it, which gives the two broken-exit
        // faults. The exit back to Warp_0001 has all three files.
        dir.WriteFile("3D/cs/Warp_0001.xml", "<exit linkedWarp=\"cs\\Warp_0002.wp\"/>"
                                             "<exit linkedWarp=\"cs\\Warp_0001.wp\"/>");
        dir.WriteFile("3D/cs/Warp_0002.wp", "");
        // Only two things here are faults: "gui/ingame.lua" differs in case from GUI/InGame.lua,
        // and the ids "missing" and "notify.bok" are unknown. The names inside the Lua comment,
        // the "_on.png" suffix, the "notify.boo" prefix compare, Keeper.ogg, GUI/Confirm.lua and
        // 0.xml must all pass unreported.
        dir.WriteFile("3D/cs/Warp_0001.lua",
                      "local back = \"cs\\\\Warp_0001.wp\"\n"
                      "Notify(\"notify.book\") Notify(\"top\") DrawText('notify.sub.deep', "
                      "\"Keeper.ogg\")\n"
                      "PlaySound(\"gui/ingame.lua\")\n"
                      "Show('GUI/Confirm.lua') SaveGame(\"0.xml\") Notify(\"missing\")\n"
                      "local line = {\"notify.bok\", \"Keeper.ogg\"}\n"
                      "-- \"Missing/Picture.png\" and \"notify.missing\" are only told of\n"
                      "local on = dir .. \"_on.png\" -- \"quoted -- in a comment\"\n"
                      "if string.sub(id, 1, 10) == \"notify.boo\" then end\n");
    }
    zotest::TempDir dir;
};

// The vectors are compared whole, so the order matters: for one exit, the missing .xml is reported
// before the missing .lua.
TEST_F(DataFolderCheckTest, FindsTheFaultsAndOnlyThem) {
    const DataFolderCheck check(dir.Path());
    EXPECT_EQ(check.MissingFiles(),
              (std::vector<std::string>{"3D/cs/Warp_0001.lua: gui/ingame.lua"}));
    EXPECT_EQ(check.BrokenExits(),
              (std::vector<std::string>{"3D/cs/Warp_0001.xml: exit to cs\\Warp_0002.wp "
                                        "(no 3D/cs/Warp_0002.xml)",
                                        "3D/cs/Warp_0001.xml: exit to cs\\Warp_0002.wp "
                                        "(no 3D/cs/Warp_0002.lua)"}));
    EXPECT_EQ(check.UnknownTextIds(),
              (std::vector<std::string>{"3D/cs/Warp_0001.lua: missing",
                                        "3D/cs/Warp_0001.lua: notify.bok"}));
}

TEST_F(DataFolderCheckTest, TextNamesFollowTheNestedGroups) {
    // TextNames is static and works on the XML text alone. The result is a set, so its order is
    // not tested.
    EXPECT_EQ(DataFolderCheck::TextNames(dir.ReadFile("Texts/en.xml")),
              (std::set<std::string>{"notify.sub.deep", "notify.book", "top"}));
}

} // namespace
