// The game script API as the scene scripts meet it: every function is
// there, calls that break the argument rules raise a Lua error naming the
// function (and the game goes on), and good calls reach the game; warp
// commands reach both warps.
#include "support/GameTestSupport.h"
#include "support/LuaTestSupport.h"

#include "gui/ZoLayout.h"
#include "platform/ZoFile.h"
#include "warp/ZoWarp.h"

#include <gtest/gtest.h>
#include <lua.hpp>

using zotest::CapturedLog;

namespace {

// Each name here must be a Lua function in the scene state. The first test walks this list.
const char* const kApi[] = {"Selected",
                            "TestObjectLimit",
                            "PrintDebugMessage",
                            "SetCondition",
                            "UnsetCondition",
                            "TakeObject",
                            "PutObject",
                            "RemoveObject",
                            "StartAnimationPart",
                            "StartAnimation",
                            "AnimationSetToEnd",
                            "AnimationSetToStart",
                            "DrawText",
                            "DisplayBD",
                            "ChangeWarp",
                            "AddToBag",
                            "AddToBagWithoutNotification",
                            "Notify",
                            "RemoveFromBag",
                            "SaveGame",
                            "SetMarker",
                            "LookAt",
                            "Wait",
                            "PlaySound",
                            "StopSound",
                            "PlayMusic",
                            "ShowPuzzle",
                            "ShowPuzzleCapilla",
                            "PlayMovie",
                            "SetFOV",
                            "LoadSprite",
                            "UnloadSprite",
                            "PushAnswer",
                            "FinishGame",
                            "ShowDocument",
                            "HideDocument",
                            "AddDocument",
                            "ClearImportantDocuments",
                            "SetImportantDocument",
                            "ImportAnimationWarp",
                            "AddTool",
                            "AddToolWithoutNotification",
                            "ShowToolBox",
                            "HideBox",
                            "SetDiaryPage",
                            "SetRecipiesPage",
                            "SetYsoldeDressable",
                            "SetAurelDressable",
                            "SetMonkDressable",
                            "SetWartVisible",
                            "ObjectCount",
                            "AskToResetOrAddIngredient",
                            "AddIngredient",
                            "ResetIngredients",
                            "ResetIngredientsToTest",
                            "PushIngredientToTest",
                            "CheckCookingValidity",
                            "CheckCookingFinished",
                            "SetHealth",
                            "StartHealthTimer",
                            "StopHealthTimer",
                            "ShowHealth",
                            "HideHealth"};

class GameScriptApiTest : public GameWarpFixture {
protected:
    // The fixture writes three empty scenes, starts a game and runs two frames, so every test
    // begins in a running scene.
    void SetUp() override {
        WriteScene(kA, "");
        WriteScene(kB, "");
        WriteScene(kD, "");
        StartNewGame();
        Frame();
        Frame();
    }
    // Runs `code` and answers what it logged; `after` checks the game went on.
    std::string Log(const std::string& code) {
        return CapturedLog([&] { RunLua(code); });
    }
    // Reads a global of the scene's Lua state as a ZoVariant.
    ZoVariant Global(const char* name) { return Game().context.Global(name); }
    // The result of FindEntry is dereferenced as it stands, so the tests use this only with names
    // the warp has.
    ZoWarp::AnimData& Entry(ZoWarp* warp, const char* name) { return *warp->FindEntry(name); }
};

TEST_F(GameScriptApiTest, EveryFunctionIsAGlobalOfTheSceneState) {
    // lua_getglobal pushes one value for each name, and lua_pop takes it off again, so the stack
    // stays the same size through the loop.
    lua_State* L = Game().context.State();
    for (const char* name : kApi) {
        lua_getglobal(L, name);
        EXPECT_TRUE(lua_isfunction(L, -1)) << name;
        lua_pop(L, 1);
    }
}

// One bad call: the Lua code to run, the function the error must name, and one more piece of text
// the message must contain.
struct BadCall {
    const char* code;
    const char* function;
    const char* detail;
};

TEST_F(GameScriptApiTest, CallsBreakingTheRulesRaiseTheFunctionsError) {
    // "[no object]" stands for an argument that is absent. LookAt(10) lacks its second number, and
    // SetCondition('a', 'b') and HideHealth(1) pass an argument where none is expected.
    const BadCall cases[] = {
        {"LookAt(10)", "LookAt", "argument #2 is '[no object]'; 'number' expected"},
        {"SetCondition()", "SetCondition", "argument #1"},
        {"SetCondition('a', 'b')", "SetCondition", "'[no object]' expected"},
        {"PutObject('ob', 5)", "PutObject", "'boolean' expected"},
        {"ChangeWarp({})", "ChangeWarp", "'string' expected"},
        {"SetFOV('wide')", "SetFOV", "'number' expected"},
        {"HideHealth(1)", "HideHealth", "'[no object]' expected"},
        {"RemoveFromBag(1, 2)", "RemoveFromBag", "error in function"},
    };
    for (const BadCall& c : cases) {
        const std::string log = Log(c.code);
        // Every message must carry the "Lua: " prefix, the "error in function" phrase with the
        // function's name, and the detail of its case.
        EXPECT_NE(log.find("Lua: "), std::string::npos) << c.code;
        EXPECT_NE(log.find(std::string("error in function '") + c.function + "'"),
                  std::string::npos)
            << c.code << ": " << log;
        EXPECT_NE(log.find(c.detail), std::string::npos) << c.code << ": " << log;
    }
    // The game goes on.
    RunLua("SetCondition('still')");
    EXPECT_TRUE(Global("still").Bool());
}

TEST_F(GameScriptApiTest, ArgumentsTakeTheirDefaultsAndNilIsEmpty) {
    // None of these calls logs a Lua error: a nil argument or a missing one takes its default, and
    // a sound file that does not exist is not a script error.
    const std::string log = Log("a = Selected(nil)\n"
                                "b = TestObjectLimit('key')\n"
                                "c = ObjectCount(nil)\n"
                                "PlaySound('Sounds/none.wav')\n"
                                "SetMarker('ob', '0')\n");
    EXPECT_EQ(log.find("Lua: "), std::string::npos) << log;
    EXPECT_TRUE(Global("a").Bool()); // nothing selected counts as ""
    EXPECT_TRUE(Global("b").Bool()); // n counts as 0
    EXPECT_EQ(Global("c").F64(), 0.0);
}

TEST_F(GameScriptApiTest, ConditionsAndDebugMessages) {
    // UnsetCondition leaves the global as a false boolean; it is not removed, and it does not
    // become nil.
    RunLua("SetCondition('door'); SetCondition('lamp'); UnsetCondition('lamp')");
    EXPECT_TRUE(Global("door").Bool());
    EXPECT_EQ(Global("lamp").GetKind(), ZoVariant::BOOLEAN);
    EXPECT_FALSE(Global("lamp").Bool());
    // The text is written as it stands, not as a format.
    EXPECT_EQ(Log("PrintDebugMessage('50%s done')"), "50%s done");
}

TEST_F(GameScriptApiTest, WarpCommandsReachBothWarps) {
    // The imported warp exists once the call returns, and its panorama is not shown.
    RunLua("ImportAnimationWarp('3D/cs/Warp_0022')");
    GameWarp& game = Game();
    ZoWarp* imported = game.ImportedWarp();
    ZoWarp* current = game.CurrentWarp();
    ASSERT_NE(imported, nullptr);
    EXPECT_FALSE(imported->panoramaShown);

    // Each object or animation command is applied to both the imported warp and the current one.
    RunLua("PutObject('ob')");
    EXPECT_TRUE(Entry(imported, "ob").shown);
    EXPECT_TRUE(Entry(current, "ob").shown);
    RunLua("RemoveObject('ob')");
    EXPECT_FALSE(Entry(imported, "ob").shown);
    EXPECT_FALSE(Entry(current, "ob").shown);
    RunLua("StartAnimation('anim', 2.9)");
    // The loop count 2.9 is kept as 2, without its fraction.
    EXPECT_EQ(Entry(imported, "anim").loops, 2);
    EXPECT_EQ(Entry(current, "anim").loops, 2);
    RunLua("AnimationSetToEnd('anim')");
    // Setting an animation to its end puts it on its last frame, whose index is frameCount - 1.
    EXPECT_EQ(Entry(current, "anim").currentFrame, Entry(current, "anim").frameCount - 1);
    RunLua("SetFOV(60)");
    EXPECT_FLOAT_EQ(imported->camera.fov, 60.0f);
    EXPECT_FLOAT_EQ(current->camera.fov, 60.0f);
    // A field of view of 180 is refused with a log line under [GameWarp::SetFOV], and the camera
    // keeps its earlier 60.
    EXPECT_NE(Log("SetFOV(180)").find("[GameWarp::SetFOV]"), std::string::npos);
    EXPECT_FLOAT_EQ(current->camera.fov, 60.0f);
}

TEST_F(GameScriptApiTest, TakeObjectRemovesWhatWasClicked) {
    GameWarp& game = Game();
    // TakeObject('') inside the hit callback takes the object that was hit: "ob" is hidden, and a
    // global named after it is set to true.
    RunLua("PutObject('ob')\nfunction OnWarpObjectHit(name) TakeObject('') end");
    game.CurrentWarp()->hitCallbacks.Call("ob");
    EXPECT_FALSE(Entry(game.CurrentWarp(), "ob").shown);
    EXPECT_TRUE(Global("ob").Bool());
}

TEST_F(GameScriptApiTest, ViewSavesSpritesAndScenes) {
    GameWarp& game = Game();
    // The fractions are dropped, 90 becomes a yaw of -90, and 350 becomes a pitch of 10, which is
    // -350 plus one turn.
    RunLua("LookAt(90.9, 350.7)");
    EXPECT_FLOAT_EQ(game.view.yaw, -90.0f);
    EXPECT_FLOAT_EQ(game.view.pitch, 10.0f);

    // A picture that does not exist is logged under [GameWarp::LoadSprite].
    EXPECT_NE(Log("LoadSprite(5, '2D/none.png', 0, 0, 0)").find("[GameWarp::LoadSprite]"),
              std::string::npos);
    data.WriteFile("2D/dot.png", std::string()); // unreadable: logged, not loaded
    // The slot 0.7 is taken as 0. The sprite gets its position even though its picture could not
    // be read.
    RunLua("LoadSprite(0.7, '2D/dot.png', 10, 20, 0)");
    EXPECT_FLOAT_EQ(game.scriptSprites[0].Position().x, 10.0f);

    RunLua("SaveGame('3.xml')");
    // The name given to SaveGame is written into the Backup folder.
    EXPECT_TRUE(ZoFile::Exists("Backup/3.xml"));

    const std::string log = Log("AddToBag('A_Fil_cuivre_jour')");
    EXPECT_NE(log.find("PRISE BOBINE CUIVRE\n"), std::string::npos);
    // Adding this object logs its line and sets bit 1, the value 2, of breakerState.
    EXPECT_EQ(game.breakerState & 2u, 2u);

    RunLua("ShowHealth()");
    // ShowHealth makes "healthFull" visible, and HideHealth hides "healthEmpty".
    EXPECT_TRUE(game.inGame.Layout("healthFull")->Visible());
    RunLua("HideHealth()");
    EXPECT_FALSE(game.inGame.Layout("healthEmpty")->Visible());

    // In Lua this is a path with single backslashes. It still ends at kBPath, the same scene
    // written with forward slashes.
    RunLua("ChangeWarp('3D\\\\cs\\\\Warp_0020.wp', false)");
    EXPECT_EQ(game.CurrentPath(), ZoString(kBPath));
}

} // namespace
