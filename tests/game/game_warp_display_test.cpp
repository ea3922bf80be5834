// The scene controller in a real window, on a small island of four test
// scenes: the order of a scene change, the warp cache, clicks during the
// cross-fade, scene changes asked for from inside callbacks, health, the
// wait timer and the end of a game.
#include "support/GameTestSupport.h"
#include "support/LuaTestSupport.h"

#include "foundation/ZoDeleteLater.h"
#include "gui/ZoButtonLayout.h"
#include "platform/ZoFile.h"
#include "platform/ZoInputMgr.h"
#include "platform/ZoMainWindow.h"
#include "support/SoundTestFiles.h"
#include "tools/pictures/Canvas.h"
#include "tools/pictures/PictureFile.h"
#include "tools/sounds/Synth.h"
#include "warp/ZoWarp.h"

#include <gtest/gtest.h>

using zotest::CapturedLog;

namespace {

// A recording scene: every callback appends to the global `trace`.
std::string RecordingScript(const std::string& name, const std::string& extra = "") {
    // The chunk appends its own entry when it runs, recording warpName and OnWarpEnter at load
    // time. That shows whether the new path is already set and whether the previous scene's
    // callback is still defined. The callbacks then add enter, leave and hit entries, and `extra`
    // is appended after them.
    return "trace = (trace or '') .. 'chunk " + name +
           ":' .. tostring(warpName) .. ':' .."
           " tostring(OnWarpEnter) .. ';'\n"
           "function OnWarpEnter() trace = trace .. 'enter " +
           name +
           ";' end\n"
           "function OnWarpLeave() trace = trace .. 'leave " +
           name +
           ";' end\n"
           "function OnWarpObjectHit(n) trace = trace .. 'hit " +
           name + " ' .. n .. ';' end\n" + extra;
}

class GameWarpTest : public GameWarpFixture {};

TEST_F(GameWarpTest, SceneChangeRunsItsStepsInOrder) {
    WriteScene(kA, RecordingScript("A"));
    WriteScene(kB, RecordingScript("B"));
    StartNewGame();
    GameWarp& game = Game();
    ASSERT_EQ(game.CurrentPath(), ZoString(kAPath));
    // The change runs without a cross-fade, and the log is captured for the message about removed
    // conditions.
    const std::string log = CapturedLog([&] { game.ChangeWarp(kBPath, false); });

    // A is left before B's chunk runs, and OnWarpEnter is nil when B loads, so A's callback was
    // removed first. warpName already names B while B's chunk runs.
    EXPECT_EQ(Trace(), "chunk A:3D/cs/Warp_0019.wp:nil;enter A;leave A;"
                       "chunk B:3D/cs/Warp_0020.wp:nil;enter B;");
    EXPECT_NE(log.find("Remove globals condition "), std::string::npos);
    EXPECT_EQ(SavedScene(), kAPath); // the save names the scene left
    EXPECT_EQ(game.CurrentPath(), ZoString(kBPath));
}

TEST_F(GameWarpTest, CacheKeepsTheCurrentSceneAndItsNeighbours) {
    for (const char* scene : {kA, kB, kC, kD})
        WriteScene(scene, "");
    StartNewGame();
    GameWarp& game = Game();
    // Four scenes are visited, D, A, B and C. Afterwards only C, the current scene, and B are
    // cached; D and A are gone.
    game.ChangeWarp(kDPath, false);
    game.ChangeWarp(kAPath, false);
    game.ChangeWarp(kBPath, false);
    game.ChangeWarp(kCPath, false);
    Frame(); // a change without cross-fade ends within the next frames
    Frame();
    std::set<std::string> cached;
    for (size_t i = 0; i < game.CachedWarpCount(); ++i)
        cached.insert(game.CachedWarp(i)->path.CStr());
    EXPECT_EQ(cached, (std::set<std::string>{kCPath, kBPath}));
}

TEST_F(GameWarpTest, CachedSceneShowsNothingUntilItsScriptPutsItBack) {
    // A shows "ob" only when visits is 1. On a second entry the object would still be shown only
    // if the cached warp kept its earlier state, and the check shows that it does not.
    WriteScene(kA, "visits = (visits or 0) + 1\n"
                   "function OnWarpEnter() if visits == 1 then PutObject('ob') end end\n");
    WriteScene(kB, "");
    StartNewGame();
    GameWarp& game = Game();
    ASSERT_TRUE(game.CurrentWarp()->FindEntry("ob")->shown);
    ZoWarp* first = game.CurrentWarp();
    game.ChangeWarp(kBPath, false);
    game.ChangeWarp(kAPath, false);
    EXPECT_EQ(game.CurrentWarp(), first); // taken from the cache
    EXPECT_FALSE(game.CurrentWarp()->FindEntry("ob")->shown);
}

TEST_F(GameWarpTest, NoClickReachesTheScriptDuringTheCrossFade) {
    WriteScene(kA, RecordingScript("A"));
    WriteScene(kB, RecordingScript("B"));
    StartNewGame();
    GameWarp& game = Game();
    // With a cross-fade, the transition is still running when the call returns. A hit during it
    // must not reach OnWarpObjectHit.
    game.ChangeWarp(kBPath, true);
    ASSERT_TRUE(game.TransitionRunning());
    game.CurrentWarp()->hitCallbacks.Call("ob");
    EXPECT_EQ(Trace().find("hit"), std::string::npos);
    // Twelve long frames end the transition; the assertion after the loop makes sure of it.
    for (int i = 0; i < 12; ++i)
        Frame(100000);
    ASSERT_FALSE(game.TransitionRunning());
    game.CurrentWarp()->hitCallbacks.Call("ob");
    EXPECT_NE(Trace().find("hit B ob;"), std::string::npos);
    // Once the fade is over, the hit reaches B's script, and lastHitName records it.
    EXPECT_EQ(game.lastHitName, ZoString("ob"));
}

// Scene changes asked for from the script's own callbacks, while the warp
// that called is on the stack.
struct ReentryCase {
    // The case name also becomes the test name in the instantiation below.
    const char* name;
    // This is the script of scene A, where each game starts.
    std::string scriptA;
    // This runs after start-up to fire the callback that asks for the scene change.
    void (*trigger)(GameWarp&);
    // This is where the game must be once the frames after the trigger have run.
    const char* expectedScene;
};

void HitOb(GameWarp& game) {
    game.CurrentWarp()->hitCallbacks.Call("ob");
}
void FinishAnimation(GameWarp& game) {
    game.CurrentWarp()->animationFinishedCallbacks.Call("anim");
}
void FinishImportedAnimation(GameWarp& game) {
    // An ASSERT here returns only from this helper, but the test is still marked as failed.
    ASSERT_NE(game.ImportedWarp(), nullptr);
    game.ImportedWarp()->animationFinishedCallbacks.Call("anim");
}
void Nothing(GameWarp&) {}

class GameWarpReentryTest : public GameWarpFixture,
                            public testing::WithParamInterface<ReentryCase> {};

TEST_P(GameWarpReentryTest, ChangesSceneSafely) {
    const ReentryCase& c = GetParam();
    WriteScene(kA, c.scriptA);
    WriteScene(kB, RecordingScript("B"));
    WriteScene(kD, "");
    StartNewGame();
    GameWarp& game = Game();
    // The frames before the trigger let the start of the game, and any change asked for in
    // OnWarpEnter, finish first.
    for (int i = 0; i < 12; ++i)
        Frame(100000);
    c.trigger(game);
    for (int i = 0; i < 12; ++i)
        Frame(100000);
    // Whatever the callback asked for, the game must end in a settled state: the expected scene,
    // an active warp and no transition left running.
    EXPECT_EQ(game.CurrentPath(), ZoString(c.expectedScene));
    EXPECT_TRUE(game.CurrentWarp()->IsActive());
    EXPECT_FALSE(game.TransitionRunning());
}

// The cases cover backslash and forward-slash paths, changes with and without a fade, callbacks
// from both warps, a change asked for on entry, a change to the scene already shown, and a scene
// that asks for itself on every entry without a fade. The last two must end in A.
INSTANTIATE_TEST_SUITE_P(
    Callbacks, GameWarpReentryTest,
    testing::Values(
        ReentryCase{"HitWithTransition",
                    "function OnWarpObjectHit(n) ChangeWarp('3D\\\\cs\\\\Warp_0020.wp') end", HitOb,
                    GameWarpFixture::kBPath},
        ReentryCase{"HitWithoutTransition",
                    "function OnWarpObjectHit(n) ChangeWarp('3D/cs/Warp_0020.wp', false) end",
                    HitOb, GameWarpFixture::kBPath},
        ReentryCase{"AnimationFinished",
                    "function OnAnimationFinished(n) ChangeWarp('3D/cs/Warp_0020.wp', false) end",
                    FinishAnimation, GameWarpFixture::kBPath},
        ReentryCase{"ImportedAnimationFinished",
                    "function OnWarpEnter() ImportAnimationWarp('3D/cs/Warp_0022') end\n"
                    "function OnAnimationFinished(n) ChangeWarp('3D/cs/Warp_0020.wp') end",
                    FinishImportedAnimation, GameWarpFixture::kBPath},
        ReentryCase{"WarpEnter", "function OnWarpEnter() ChangeWarp('3D/cs/Warp_0020.wp') end",
                    Nothing, GameWarpFixture::kBPath},
        ReentryCase{"SameScene", "function OnWarpObjectHit(n) ChangeWarp('3D/cs/Warp_0019.wp') end",
                    HitOb, GameWarpFixture::kAPath},
        ReentryCase{"EndlessBounce",
                    "function OnWarpEnter() ChangeWarp('3D/cs/Warp_0019.wp', false) end", Nothing,
                    GameWarpFixture::kAPath}),
    [](const testing::TestParamInfo<ReentryCase>& info) { return std::string(info.param.name); });

TEST_F(GameWarpTest, NewGameAfterAGameStartsAfresh) {
    // counter counts how many times the chunk has run, so a fresh Lua state reads 1 after a new
    // start.
    WriteScene(kA, "counter = (counter or 0) + 1\nSetHealth(0.5)\n");
    StartNewGame();
    GameWarp& game = Game();
    // A health timer and a wait are started so that Shutdown has both to stop.
    game.health.StartTimer(0.1f);
    game.Wait(5000);
    Frame();
    game.Shutdown();
    FlushDeleteLater();
    // After Shutdown and the deferred deletes, the game is stopped, has no warp, and has no timer
    // or alarm left.
    EXPECT_FALSE(game.IsStarted());
    EXPECT_EQ(game.CurrentWarp(), nullptr);
    EXPECT_FALSE(game.health.TimerRunning());
    EXPECT_FALSE(game.waitTimer.HasAlarm());
    // Calls into the closed state do nothing.
    game.script.Execute("OnWarpEnter");

    // The automatic save is removed so that the next start is a new game from A rather than one
    // that asks first.
    ZoFile::DeleteFile("Backup/save.xml");
    StartNewGame();
    EXPECT_EQ(Game().context.Global("counter").F64(), 1.0);
    // Health comes back as the 0.5 the script sets, not the value the stopped timer had reached.
    EXPECT_FLOAT_EQ(Game().health.Value(), 0.5f);
}

TEST_F(GameWarpTest, BackToTheMainMenuAndIntoANewGame) {
    // The menus are written because this test goes back to the main menu and uses its buttons.
    WriteMenus();
    WriteScene(kA, "visits = (visits or 0) + 1\nSetCondition('seen')\n");
    WriteScene(kB, "");
    StartNewGame();
    Application* app = Application::Instance();
    GameWarp& game = Game();
    game.ChangeWarp(kBPath, false);
    for (int i = 0; i < 3; ++i)
        Frame();
    game.inGame.ButtonLayout("mainMenuButton")->onValidated.Call();
    // Pressing the button ends interaction at once. The frames after it let the transition finish.
    EXPECT_FALSE(game.Interaction());
    for (int i = 0; i < 40; ++i)
        Frame();
    // Under the portrait transition the game ended and the menu came back.
    EXPECT_FALSE(game.IsStarted());
    ASSERT_TRUE(app->mainMenu.IsLoaded());
    // Ending the game saved the scene the player was in, which is B.
    EXPECT_EQ(SavedScene(), kBPath);
    // With a save present, the continue button is left in its UP state.
    EXPECT_EQ(app->mainMenu.ButtonLayout("continueGameButton")->GetState(), ZoButtonLayout::UP);

    // A new game over the automatic save asks first; "yes" starts afresh.
    app->mainMenu.ButtonLayout("newGameButton")->onValidated.Call();
    ASSERT_TRUE(app->mainMenu.confirmNewGame.Shown());
    // While the question is open, the rotation transition has not started.
    EXPECT_FALSE(app->rotationAnim.IsRunning());
    app->mainMenu.confirmNewGame.gui.ButtonLayout("yes")->onValidated.Call();
    // Answering yes deletes the automatic save before the new game begins.
    EXPECT_FALSE(ZoFile::Exists("Backup/save.xml"));
    for (int i = 0; i < 40; ++i)
        Frame();
    ASSERT_TRUE(game.IsStarted());
    EXPECT_EQ(game.CurrentPath(), ZoString(kAPath));
    EXPECT_EQ(game.context.Global("visits").F64(), 1.0); // a fresh script state
    EXPECT_TRUE(game.Interaction());
}

TEST_F(GameWarpTest, HelpButtonShowsTheMarkersOfBothWarps) {
    WriteMenus();
    WriteScene(kA, "ImportAnimationWarp('3D/cs/Warp_0022')\n");
    WriteScene(kD, "");
    StartNewGame();
    Application* app = Application::Instance();
    GameWarp& game = Game();
    // Permanent help (the default) shows them without the button.
    EXPECT_TRUE(game.CurrentWarp()->Markers().Shown());
    EXPECT_FALSE(game.inGame.ButtonLayout("helpButton")->Visible());

    game.Shutdown();
    // With permanent help turned off, the help button appears and the markers stay hidden until it
    // is pressed. The flag is changed between Shutdown and the next start.
    app->PermanentHelp = 0;
    StartNewGame();
    ZoButtonLayout* help = game.inGame.ButtonLayout("helpButton");
    ASSERT_TRUE(help->Visible());
    ASSERT_NE(game.ImportedWarp(), nullptr);
    EXPECT_FALSE(game.CurrentWarp()->Markers().Shown());
    // The button toggles: the first press shows the markers of both warps, and the second hides
    // them again.
    help->onValidated.Call();
    EXPECT_TRUE(game.CurrentWarp()->Markers().Shown());
    EXPECT_TRUE(game.ImportedWarp()->Markers().Shown());
    help->onValidated.Call();
    EXPECT_FALSE(game.CurrentWarp()->Markers().Shown());
}

// The comic page lies over the scene: a press on it (its skip button or
// anywhere else) neither turns the view nor clicks what is beneath.
TEST_F(GameWarpTest, ComicTakesThePointerFromTheScene) {
    // The comic page and its one panel both fill the whole window, so any press lands on the
    // comic.
    data.WriteFile(
        "GUI/Comic.lua",
        "local page = { name = 'comic', sizeType = Percent, size = {1, 1, 0} }\n"
        "page[2] = ZoSpriteLayout{ name = 'panel0', sizeType = Percent, size = {1, 1, 0} }\n"
        "ZoLayout(page)\n");
    // A small filled picture gives the comic's first panel, strip_0, a picture that can be read.
    zotools::Canvas canvas(8, 8, 4);
    canvas.Fill(zotools::Rgba{200, 120, 40, 255});
    ASSERT_TRUE(zotools::WritePicture(data.Path() + "/2D/bd/Colored/en/strip_0.png", canvas));
    WriteScene(kA, RecordingScript("A"));
    StartNewGame();
    GameWarp& game = Game();
    ZoInputMgr* input = ZoInputMgr::Instance();
    RunLua("DisplayBD('strip', 1, false)");
    ASSERT_TRUE(game.comics.IsPlaying());
    // The press comes while the comic is playing and must not start a drag of the view.
    input->SetButton(true, 0);
    EXPECT_FALSE(game.view.IsDragging());
    input->SetButton(false, 0);

    // The loop stops after 100 frames, so a comic that never ends fails the assertion and does not
    // hang the test.
    for (int i = 0; i < 100 && game.comics.IsPlaying(); ++i)
        Frame(100000);
    ASSERT_FALSE(game.comics.IsPlaying());
    // The same press, once the comic is gone, drags the view.
    input->SetButton(true, 0);
    EXPECT_TRUE(game.view.IsDragging());
    input->SetButton(false, 0);
}

TEST_F(GameWarpTest, AmbientSoundPausesWithTheWindow) {
    // A synthesized tone is written as an Ogg file, so the ambient sound has real data to play and
    // pause.
    zotest::WriteOggFile(data, "Sounds/wind.ogg", zotools::MakeTone(22050, 2, 2.0, 330.0, 0.3f));
    WriteScene(kA, "PlaySound('Sounds/wind.ogg', -1)\n");
    StartNewGame();
    Application* app = Application::Instance();
    GameWarp& game = Game();
    ASSERT_TRUE(game.ambientSound.IsPlaying());
    // Marking the main window inactive and calling OnActivation pauses the ambient sound; clearing
    // the mark and calling it again resumes it.
    ZoMainWindow::Instance()->deactivated = true;
    app->OnActivation();
    EXPECT_TRUE(game.ambientSound.IsPaused());
    ZoMainWindow::Instance()->deactivated = false;
    app->OnActivation();
    EXPECT_TRUE(game.ambientSound.IsPlaying());
    // StopSound with the same path stops it.
    RunLua("StopSound('Sounds/wind.ogg')");
    EXPECT_FALSE(game.ambientSound.IsPlaying());
}

TEST_F(GameWarpTest, HealthFallsInTenthsOfASecondUntilZero) {
    WriteScene(kA,
               "changes = 0\nfunction OnHealthChanged(h) changes = changes + 1; last = h end\n");
    StartNewGame();
    GameWarp& game = Game();
    // After ten frames, health is near 0.9 and OnHealthChanged has run about eleven times, give or
    // take one.
    RunLua("StartHealthTimer(0.1)");
    for (int i = 0; i < 10; ++i)
        Frame(100000);
    EXPECT_NEAR(game.context.Global("changes").F64(), 11.0, 1.0);
    EXPECT_NEAR(game.health.Value(), 0.9f, 0.011f);
    for (int i = 0; i < 100; ++i)
        Frame(100000);
    // Health stops at exactly zero, the timer stops by itself, and the last value the script was
    // told is 0.
    EXPECT_FLOAT_EQ(game.health.Value(), 0.0f);
    EXPECT_FALSE(game.health.TimerRunning());
    EXPECT_EQ(game.context.Global("last").F64(), 0.0);
}

TEST_F(GameWarpTest, WaitCallsOnWaitFinishedOnce) {
    WriteScene(kA, "waited = 0\nfunction OnWaitFinished() waited = waited + 1 end\n");
    StartNewGame();
    RunLua("Wait(250)");
    // The wait has not ended after this first frame.
    Frame(200000);
    EXPECT_EQ(Game().context.Global("waited").F64(), 0.0);
    Frame(100000);
    // It has ended after the next frame. The long frame after that must not call OnWaitFinished a
    // second time.
    Frame(1000000);
    EXPECT_EQ(Game().context.Global("waited").F64(), 1.0);
}

TEST_F(GameWarpTest, ErrorsInCallbacksAreLoggedAndTheGameGoesOn) {
    // LookAt(10) breaks the argument rules inside a hit callback, so the error is raised from a
    // callback.
    WriteScene(kA, "function OnWarpObjectHit(n) LookAt(10) end\n");
    WriteScene(kB, "function OnWarpEnter() entered = true end\n");
    StartNewGame();
    GameWarp& game = Game();
    for (int i = 0; i < 3; ++i)
        Frame(100000);
    const std::string log = CapturedLog([&] { HitOb(game); });
    EXPECT_NE(log.find("Lua: "), std::string::npos);
    EXPECT_NE(log.find("error in function 'LookAt'"), std::string::npos);
    EXPECT_NE(log.find("argument #2"), std::string::npos);
    // After the logged error, a scene change still works and B's OnWarpEnter runs.
    game.ChangeWarp(kBPath, false);
    EXPECT_TRUE(game.context.Global("entered").Bool());
}

TEST_F(GameWarpTest, MissingCallbackOfTheNewSceneIsNotInherited) {
    // B defines no OnWarpObjectHit. A hit in B must log that the function is absent and must not
    // run A's function, so "hits" stays unset.
    WriteScene(kA, "function OnWarpObjectHit(n) hits = (hits or 0) + 1 end\n");
    WriteScene(kB, "");
    StartNewGame();
    GameWarp& game = Game();
    game.ChangeWarp(kBPath, false);
    Frame();
    Frame();
    const std::string log = CapturedLog([&] { HitOb(game); });
    EXPECT_NE(log.find("\"OnWarpObjectHit\" n'existe pas"), std::string::npos);
    EXPECT_EQ(game.context.Global("hits").GetKind(), ZoVariant::NONE);
}

} // namespace
