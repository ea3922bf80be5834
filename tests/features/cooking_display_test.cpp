// The kitchen's bookkeeping in a game: the comparison with the test
// collection, the question screen's texts and answers, the saved section,
// and a new game starting with empty containers.
#include "support/GameTestSupport.h"

#include "features/Cooking.h"
#include "gui/ZoButtonLayout.h"
#include "gui/ZoTextLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The cooking GUI: three buttons and three text layouts that the question fills. textAdd's own
// text is what stays shown when no ingredient is named, as in the jar case below.
const char* const kCookingLua = R"(
ZoLayout{ name = "cooking", sizeType = Percent, size = {1, 1, 0},
    ZoButtonLayout{ name = "add", hitZone = ZoLayout{} },
    ZoButtonLayout{ name = "cancel", hitZone = ZoLayout{} },
    ZoButtonLayout{ name = "reset", hitZone = ZoLayout{} },
    ZoTextLayout{ name = "textContains" },
    ZoTextLayout{ name = "textReset" },
    ZoTextLayout{ name = "textAdd", text = "<font file='F.zof' />Add it?" },
}
)";

// Each text names a font: text without one shows nothing.
const char* const kTexts = R"(<?xml version="1.0" ?>
<texts>
  <value name="CookingContains" value="&lt;font file=&quot;F.zof&quot; /&gt;The pot holds:"/>
  <value name="CookingContainsNothing" value="&lt;font file=&quot;F.zof&quot; /&gt;The pot is empty."/>
  <value name="CookingReset" value="&lt;font file=&quot;F.zof&quot; /&gt;Empty it?"/>
  <value name="CookingAskAddBegining" value="&lt;font file=&quot;F.zof&quot; /&gt;Put the"/>
  <value name="CookingAskAddEnding" value="in?"/>
</texts>
)";

// Display names for ingredient ids: salt is shown as Salt in the contents line.
const char* const kObjectsXml = R"(<?xml version="1.0" ?>
<Object id="salt" name="Salt" />
<Object id="pepper" name="Pepper" />
)";

// Appends one "container,ingredient,answer;" record per answer to the Lua global trace. The
// expected Trace() strings below follow this format.
const char* const kSceneScript = R"(
function OnAskToResetOrAddIngredientAnswered(container, ingredient, answer)
    trace = (trace or "") .. container .. "," .. ingredient .. "," .. answer .. ";"
end
)";

class CookingTest : public GameWarpFixture {
protected:
    void SetUp() override {
        // The data files are written before the new game starts, and one frame runs before each
        // test body.
        data.WriteFile("Cooking/CookingGUI.lua", kCookingLua);
        data.WriteFile("Texts/en.xml", kTexts);
        data.WriteFile("Inventory/Objects/Objects_en.xml", kObjectsXml);
        WriteScene(kA, kSceneScript);
        StartNewGame();
        Frame();
    }
    Cooking& Kitchen() { return Game().features.cooking; }
    bool LuaBool(const std::string& expression) {
        // Evaluates the expression through the Lua global result. Bool() answers false for any
        // non-boolean result, as well as for false.
        RunLua("result = " + expression);
        return Game().context.Global("result").Bool();
    }
    std::string Shown(const char* name) {
        ZoTextLayout* text = Kitchen().gui.TextLayout(name);
        // Answers "none" when the GUI has no text layout of that name.
        return text ? text->Engine().text.CStr() : "none";
    }
    std::string Saved() { return SavedElement("1.xml", "Cooking"); }
};

struct CompareCase {
    const char* ingredients; // put into the pot, in order
    Cooking::Match expected;
};

TEST_F(CookingTest, TheComparisonCountsEveryIngredientOfTheRecipe) {
    RunLua("PushIngredientToTest('flour') PushIngredientToTest('egg')"
           "PushIngredientToTest('egg')");
    // The recipe is flour, egg, egg. A partial match is VALID and the exact multiset is FINISHED.
    // A third egg exceeds the two required, so it is NO_MATCH, and an ingredient outside the
    // recipe is NO_MATCH.
    const CompareCase cases[] = {{"", Cooking::VALID},
                                 {"egg flour", Cooking::VALID},
                                 {"egg flour egg", Cooking::FINISHED},
                                 {"egg egg egg", Cooking::NO_MATCH},
                                 {"salt", Cooking::NO_MATCH}};
    for (const CompareCase& c : cases) {
        RunLua("ResetIngredients('pot')");
        // Each case starts from an emptied pot and adds the words split out by %a+, in order.
        RunLua(std::string("for x in string.gmatch('") + c.ingredients +
               "', '%a+') do AddIngredient('pot', x) end");
        EXPECT_EQ(Kitchen().Compare("pot"), c.expected) << c.ingredients;
        EXPECT_EQ(LuaBool("CheckCookingFinished('pot')"), c.expected == Cooking::FINISHED);
        EXPECT_EQ(LuaBool("CheckCookingValidity('pot')"), c.expected == Cooking::VALID);
    }
    RunLua("ResetIngredientsToTest()");
    // With an empty test collection, even an unknown container compares as FINISHED.
    EXPECT_EQ(Kitchen().Compare("nowhere"), Cooking::FINISHED);
    // Resetting a container that does not exist does not make it.
    RunLua("ResetIngredients('nowhere')");
    EXPECT_EQ(Kitchen().AllContainers().count("nowhere"), 0u);
}

TEST_F(CookingTest, TheContentsLineCountsRepeatsAndSeparatesIngredients) {
    // Wraps each id in angle brackets so the expected strings show where names are placed.
    const auto name = [](const ZoString& id) { return ZoString("<") + id + ">"; };
    EXPECT_STREQ(Cooking::ContentsText("Holds:", {"salt", "salt", "pepper"}, name).CStr(),
                 "Holds:&#32;<salt>(x 2),&#32;<pepper>");
    EXPECT_STREQ(Cooking::ContentsText("", {"a", "b", "a", "c", "a"}, name).CStr(),
                 "&#32;<a>(x 3),&#32;<b>,&#32;<c>");
    EXPECT_STREQ(Cooking::ContentsText("L", {}, name).CStr(), "L");
}

TEST_F(CookingTest, TheQuestionShowsTheContentsAndHandsTheAnswerToTheScript) {
    RunLua("AddIngredient('pot', 'salt') AddIngredient('pot', 'salt')"
           "AddIngredient('pot', 'pepper') AskToResetOrAddIngredient('pot', 'pepper')");
    ASSERT_TRUE(Kitchen().Asking());
    // The font markup is not part of the shown text, and the &#32; entities show as spaces.
    EXPECT_EQ(Shown("textContains"), "The pot holds: Salt(x 2), Pepper");
    EXPECT_EQ(Shown("textReset"), "Empty it?");
    // The beginning text, the ingredient's display name and the ending text, joined by spaces.
    EXPECT_EQ(Shown("textAdd"), "Put the Pepper in?");
    EXPECT_TRUE(Kitchen().gui.Layout("reset")->Visible());
    Kitchen().gui.ButtonLayout("reset")->onValidated.Call();
    EXPECT_FALSE(Kitchen().Asking());
    EXPECT_EQ(Trace(), "pot,pepper,reset;");
    // The engine leaves the lists alone: the script decides.
    EXPECT_EQ(Kitchen().AllContainers().at("pot").size(), 3u);

    // An empty pot, no ingredient named: the file's own question stays.
    RunLua("AskToResetOrAddIngredient('jar')");
    // An empty container shows CookingContainsNothing instead of a contents line.
    EXPECT_EQ(Shown("textContains"), "The pot is empty.");
    EXPECT_EQ(Shown("textAdd"), "Add it?");
    // The reset button is hidden when the container holds nothing; the record below has an empty
    // ingredient between the commas.
    EXPECT_FALSE(Kitchen().gui.Layout("reset")->Visible());
    Kitchen().gui.ButtonLayout("cancel")->onValidated.Call();
    EXPECT_EQ(Trace(), "pot,pepper,reset;jar,,cancel;");
}

TEST_F(CookingTest, ContainersAreSavedInByteOrderAndEmptiedOnesDropped) {
    RunLua("AddIngredient('pot', 'salt') AddIngredient('Zpan', 'egg') AddIngredient('pot', 'egg')"
           "AddIngredient('jar', 'oil') ResetIngredients('jar') PushIngredientToTest('egg')");
    ASSERT_TRUE(Game().Save("1.xml"));
    // 'Z' (0x5A) sorts before 'j' and 'p' in byte order. The emptied jar is still written, as an
    // element without ingredients, and ingredients keep the order they were added in.
    EXPECT_EQ(Saved(), "<Cooking><Cooking name=\"Zpan\"><Ingredient name=\"egg\" /></Cooking>"
                       "<Cooking name=\"jar\" />"
                       "<Cooking name=\"pot\"><Ingredient name=\"salt\" />"
                       "<Ingredient name=\"egg\" /></Cooking></Cooking>");
    RunLua("AddIngredient('bowl', 'flour')");
    Game().Init(&Application::Instance()->orientationLayout,
                &Application::Instance()->rotationAnim);
    ASSERT_TRUE(Game().Load("1.xml"));
    std::string names;
    for (const auto& [container, ingredients] : Kitchen().AllContainers())
        names += std::string(container.CStr()) + ":" + std::to_string(ingredients.size()) + " ";
    // bowl, added after saving, is gone, and the empty jar is not restored.
    EXPECT_EQ(names, "Zpan:1 pot:2 ");
    // The test collection is the script's to rebuild.
    EXPECT_EQ(Kitchen().Compare("missing"), Cooking::FINISHED);
}

TEST_F(CookingTest, ANewGameStartsWithNothingCookingAndLeavingTakesTheQuestionDown) {
    RunLua("AddIngredient('pot', 'salt') PushIngredientToTest('egg')"
           "AskToResetOrAddIngredient('pot', 'salt')");
    Game().Shutdown();
    // Shutdown closes an open question.
    EXPECT_FALSE(Kitchen().Asking());
    Game().Init(&Application::Instance()->orientationLayout,
                &Application::Instance()->rotationAnim);
    // Loading a save that was never written still succeeds, and it starts with no containers and
    // no test collection.
    ASSERT_TRUE(Game().Load("none.xml"));
    EXPECT_TRUE(Kitchen().AllContainers().empty());
    EXPECT_EQ(Kitchen().Compare("pot"), Cooking::FINISHED);
}

} // namespace
