/*
 * Loads the demo game's English and French text files from the directory named by ZO_GAME_DIR
 * (skipping when it is unset), checks a few known entries and requires the two languages to define
 * the same keys.
 */
#include "foundation/ZoCore.h"
#include "foundation/ZoDeleteLater.h"
#include "gui/ZoXMLGUI.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

// The demo game's localised texts, as the application reads them.

namespace {

TEST(DemoTexts, EveryLanguageNamesTheSameTexts) {
    const char* game = std::getenv("ZO_GAME_DIR");
    if (!game)
        GTEST_SKIP() << "ZO_GAME_DIR is not set";
    zotest::ScopedWorkingDir inGame(game);
    ZoXMLGUI english, french;
    ASSERT_TRUE(english.Load("Texts/en.xml"));
    ASSERT_TRUE(french.Load("Texts/fr.xml"));
    EXPECT_EQ(*english.GetValue("menu.newGame"), "New game");
    EXPECT_EQ(*french.GetValue("menu.newGame"), "Nouvelle partie");
    EXPECT_EQ(*french.GetValue("splash.studio"), "L'Observatoire de l'\xeele");
    // Equal counts plus every English key found in French mean the two key sets match.
    ASSERT_EQ(english.values.Count(), french.values.Count());
    for (auto& entry : english.values)
        EXPECT_NE(french.GetValue(entry.key), nullptr) << entry.key.CStr();
    english.Clear();
    french.Clear();
    FlushDeleteLater();
}

} // namespace
