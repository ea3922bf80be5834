// The demo's scene scripts, run as the game runs them (one Lua state for the
// whole walk, the callback globals cleared at every scene change) against a
// stand-in of the game script API that records every call. Each call is
// checked against the built data: entries and exits of the scene's own
// panorama, sounds, texts and marker pictures that exist.
#include "foundation/ZoDeleteLater.h"
#include "gui/ZoXMLGUI.h"
#include "platform/ZoFile.h"
#include "script/ZoLuaContext.h"
#include "script/ZoLuaScript.h"
#include "support/LuaTestSupport.h"
#include "support/TempDir.h"
#include "warp/ZoSceneWarp.h"
#include "warp/ZoWarp.h"

#include <gtest/gtest.h>
#include <lua.hpp>

#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// Every API function the demo's scripts may call; each records its call in
// `calls` as its name followed by its arguments in text form. TakeObject
// also sets the condition named after the entry last clicked, as the game
// does.
const char* kRecorder = R"(
calls = {}
local function recorder(name)
    return function(...)
        local call = { name }
        for i = 1, select("#", ...) do
            call[#call + 1] = tostring((select(i, ...)))
        end
        calls[#calls + 1] = call
    end
end
for _, name in ipairs{ "PrintDebugMessage", "PlaySound", "SetMarker", "PutObject",
                       "StartAnimation", "StartAnimationPart", "AnimationSetToStart",
                       "ImportAnimationWarp", "LookAt", "DisplayBD", "Notify", "ChangeWarp",
                       "TakeObject", "ShowHealth", "HideHealth", "SetHealth",
                       "StartHealthTimer", "StopHealthTimer", "DrawText", "PushAnswer",
                       "ShowPuzzle", "ShowPuzzleCapilla", "PlayMovie", "Selected", "AddToBag",
                       "RemoveFromBag", "RemoveObject", "AddTool", "SetAurelDressable",
                       "SetMonkDressable", "SetWartVisible", "AddDocument", "ShowDocument",
                       "SetDiaryPage", "SetRecipiesPage", "ResetIngredientsToTest",
                       "PushIngredientToTest", "AskToResetOrAddIngredient", "AddIngredient",
                       "ResetIngredients", "CheckCookingFinished", "CheckCookingValidity",
                       "SaveGame" } do
    _G[name] = recorder(name)
end
local take = TakeObject
function TakeObject(id)
    take(id)
    _G[lastHitName] = true
end
)";

// Enter sets each of these globals to nil before the next scene's chunk runs, so a handler the new
// scene does not define is absent rather than left over from the last one. Callbacks not named
// here, such as OnDressChanged, OnHealthChanged and OnAnswered used below, survive a scene change,
// and only the scripts themselves keep them from acting elsewhere.
const char* kCallbacks[] = {"OnWarpEnter",      "OnWarpLeave",         "OnWarpObjectHit",
                            "OnMovieFinished",  "OnAnimationFinished", "OnWaitFinished",
                            "OnDialogFinished", "OnDocumentClosed",    "OnPuzzleWon"};

using Call = std::vector<std::string>; // name, then arguments
using Calls = std::vector<Call>;

// Works on its own copy and turns every backslash into a forward slash, so a name from a scene
// description ("cs\\Warp_0020.wp") compares equal to the same path written with '/'.
std::string Slashed(std::string path) {
    for (char& c : path)
        c = c == '\\' ? '/' : c;
    return path;
}

// "3D\cs\Warp_0020.wp" or "3D/cs/Warp_0020.wp" -> "Warp_0020".
std::string SceneName(const std::string& path) {
    // Trace for "3D/cs/Warp_0020.wp": slash is 5 and dot is 15, so substr(6, 9) gives "Warp_0020".
    // With no slash, npos + 1 wraps to 0 and the name starts at the beginning.
    const std::string slashed = Slashed(path);
    const size_t slash = slashed.rfind('/'), dot = slashed.rfind('.');
    return slashed.substr(slash + 1, dot - slash - 1);
}

// Matches the name and every argument exactly and in order, so `wanted` must list all recorded
// arguments: {"RemoveFromBag"} matches only a call made with no arguments.
bool Has(const Calls& calls, const Call& wanted) {
    for (const Call& call : calls)
        if (call == wanted)
            return true;
    return false;
}

// A panorama with its scene description, as the game loads it.
struct Panorama {
    ZoWarp warp;
    // `base` has no extension: "3D/cs/Warp_0019" reads Warp_0019.wp and then Warp_0019.xml into
    // the local description, and && skips the second load when the first fails.
    bool Load(const std::string& base) {
        ZoSceneWarp description;
        return warp.Load((base + ".wp").c_str()) &&
               description.Load(&warp, (base + ".xml").c_str());
    }
    // `linked` as the scene description names it ("cs\\Warp_0020.wp"),
    // with either separator.
    bool HasExit(const std::string& linked) const {
        // Stored targets carry the "3D" folder that scene-description names lack, so
        // "cs\\Warp_0020.wp" matches a target of "3D\cs\Warp_0020.wp" or "3D/cs/Warp_0020.wp".
        for (const ZoWarp::ExitData& exit : warp.Exits())
            if (Slashed(exit.targetPath.CStr()) == "3D/" + Slashed(linked))
                return true;
        return false;
    }
    // Returns 0 for an unknown entry, so 0 means "no such entry" to the callers; CheckEntry treats
    // exactly 1 frame as an object.
    int Frames(const std::string& entry) {
        ZoWarp::AnimData* data = warp.FindEntry(entry.c_str());
        return data ? int(data->frameCount) : 0;
    }
};

class DemoSceneScripts : public ::testing::Test {
protected:
    void SetUp() override {
        // Skips rather than fails when ZO_GAME_DIR is unset or the first scene's script is
        // missing.
        const char* game = std::getenv("ZO_GAME_DIR");
        if (!game || !ZoFile::Exists((std::string(game) + "/3D/cs/Warp_0019.lua").c_str()))
            GTEST_SKIP() << "demo data not built (target demo_data)";
        // From here relative paths such as "Texts/en.xml", "Sounds/..." and "2D/Menus/..." in
        // Check resolve inside the game folder; the old directory comes back when the fixture, and
        // this member last of all, is destroyed.
        inGame = std::make_unique<zotest::ScopedWorkingDir>(game);
        english.Load("Texts/en.xml");
        french.Load("Texts/fr.xml");
        context.Create();
        // The recorder chunk must run before any scene script, so every API function a scene calls
        // already exists as a recording global.
        ASSERT_EQ(luaL_dostring(context.State(), kRecorder), 0);
        script.SetContext(&context);
    }
    void TearDown() override {
        english.Clear();
        french.Clear();
        FlushDeleteLater();
    }

    // The scene change of the game: leave, clear the callbacks, run the
    // new scene's chunk and OnWarpEnter. Answers what OnWarpLeave and
    // OnWarpEnter called.
    Calls Enter(const std::string& path) {
        Calls calls;
        if (!scene.empty())
            calls = Run([&] { script.Execute("OnWarpLeave"); });
        for (const char* callback : kCallbacks)
            context.SetGlobal(callback, nullptr);
        scene = Slashed(path);
        panorama = std::make_unique<Panorama>();
        // Dropped so that animations imported by the previous scene cannot satisfy the checks of
        // this one.
        imported.reset();
        // `path` must end in ".wp": size() - 3 strips it for the panorama base, while size() - 2
        // below keeps the dot, so "…Warp_0019.wp" loads "…Warp_0019.lua".
        EXPECT_TRUE(panorama->Load(scene.substr(0, scene.size() - 3))) << scene;
        context.SetGlobal("warpName", scene.c_str());
        script.Load((scene.substr(0, scene.size() - 2) + "lua").c_str());
        const Calls entering = Run([&] {
            // The chunk runs first so it can define OnWarpEnter before it is called; the leave
            // calls come before these in the answer.
            script.Execute();
            script.Execute("OnWarpEnter");
        });
        calls.insert(calls.end(), entering.begin(), entering.end());
        return calls;
    }
    Calls Hit(const std::string& name) {
        // The recorder's TakeObject wrapper reads this global, so after Hit("sac") a TakeObject
        // call leaves the Lua global `sac` set to true.
        context.SetGlobal("lastHitName", name.c_str());
        return Run([&] { script.Execute("OnWarpObjectHit", ZoVariant(name.c_str())); });
    }
    Calls Callback(const char* name, const ZoVariant& argument) {
        return Run([&] { script.Execute(name, argument); });
    }

    // Runs `action` (which must log nothing: no Lua error, no missing
    // callback), checks every call it made and answers them.
    template <typename Action> Calls Run(Action action) {
        // A non-empty log fails the test but the calls are still taken and checked, so one failure
        // does not leak its calls into the next Run.
        EXPECT_EQ(zotest::CapturedLog(action), "") << "in " << scene;
        Calls calls = TakeCalls();
        for (const Call& call : calls)
            Check(call);
        return calls;
    }

    Calls TakeCalls() {
        lua_State* L = context.State();
        Calls calls;
        lua_getglobal(L, "calls");
        // Copies the Lua table `calls` into vectors; every push is matched by a pop, so the stack
        // ends as it began. Each element is already a string because the recorder stored tostring
        // of every argument.
        for (int i = 1; i <= int(lua_objlen(L, -1)); ++i) {
            lua_rawgeti(L, -1, i);
            Call call;
            for (int j = 1; j <= int(lua_objlen(L, -1)); ++j) {
                lua_rawgeti(L, -1, j);
                call.push_back(lua_tostring(L, -1));
                lua_pop(L, 1);
            }
            calls.push_back(call);
            lua_pop(L, 1);
        }
        lua_pop(L, 1);
        // Empties the table so the next Run sees only the calls made by its own action.
        luaL_dostring(L, "calls = {}");
        return calls;
    }

    void Check(const Call& call);
    void CheckEntry(const Call& call, bool object);

    std::unique_ptr<zotest::ScopedWorkingDir> inGame;
    ZoXMLGUI english, french;
    ZoLuaContext context;
    ZoLuaScript script;
    std::string scene;
    std::unique_ptr<Panorama> panorama, imported;
};

void DemoSceneScripts::CheckEntry(const Call& call, bool object) {
    const std::string& name = call.at(1);
    // The entry is looked up in the current panorama first and then in the one ImportAnimationWarp
    // loaded.
    int frames = panorama->Frames(name);
    if (frames == 0 && imported)
        frames = imported->Frames(name);
    EXPECT_NE(frames, 0) << "no entry " << name;
    if (object) {
        EXPECT_EQ(frames, 1) << name << " is not an object";
    }
    if (call[0] == "StartAnimationPart") {
        // The third argument may not exceed the entry's frame count: {"StartAnimationPart",
        // "cord", "0", "5", "1"} needs cord to have at least 5 frames. A non-numeric argument
        // reads as 0 here and passes.
        EXPECT_LE(std::atoi(call.at(3).c_str()), frames) << name;
    }
}

void DemoSceneScripts::Check(const Call& call) {
    const std::string& name = call[0];
    // Tags failures with scene, call and first argument, e.g. "3D/cs/Warp_0022.wp: PlaySound
    // Sounds/SFX/Cloche.wav". Calls not matched below are recorded but not checked.
    SCOPED_TRACE(scene + ": " + name + (call.size() > 1 ? " " + call[1] : ""));
    if (name == "SetMarker") {
        // A marker may sit on an exit or on an entry of either panorama.
        EXPECT_TRUE(panorama->HasExit(call.at(1)) || panorama->Frames(call[1]) > 0 ||
                    (imported && imported->Frames(call[1]) > 0));
        const std::string picture = "2D/Menus/InGame/Marker_" + call.at(2) + ".png";
        // "-1" is accepted without any file; any other id must have a picture, e.g. "0" needs
        // Marker_0.png.
        EXPECT_TRUE(call[2] == "-1" || ZoFile::Exists(picture.c_str()));
    } else if (name == "PutObject" || name == "StartAnimation" || name == "StartAnimationPart" ||
               name == "AnimationSetToStart") {
        CheckEntry(call, name == "PutObject");
    } else if (name == "PlaySound") {
        EXPECT_TRUE(ZoFile::Exists(call.at(1).c_str()));
        // Only the flags -1 and 1 are allowed; the walk test counts the -1 sounds as the scene's
        // ambience.
        EXPECT_TRUE(call.at(2) == "-1" || call[2] == "1");
    } else if (name == "Notify") {
        // The text key must exist in both language files, since either may be active in the game.
        EXPECT_NE(english.GetValue(call.at(1).c_str()), nullptr);
        EXPECT_NE(french.GetValue(call[1].c_str()), nullptr);
    } else if (name == "DrawText" || name == "PushAnswer") {
        EXPECT_NE(english.GetValue(call.at(1).c_str()), nullptr);
        EXPECT_NE(french.GetValue(call[1].c_str()), nullptr);
        // A voice in English at least: the other languages fall back to it.
        if (name == "DrawText") {
            // The second argument of DrawText names the voice file, looked up in the English
            // folder.
            EXPECT_TRUE(ZoFile::Exists(("Sounds/Dialogs/en/" + call.at(2)).c_str()));
        }
    } else if (name == "ImportAnimationWarp") {
        imported = std::make_unique<Panorama>();
        // Replaces any earlier import. The argument is a base without extension, because
        // Panorama::Load appends ".wp" and ".xml".
        EXPECT_TRUE(imported->Load(call.at(1)));
    } else if (name == "PlayMovie") {
        EXPECT_TRUE(ZoFile::Exists(call.at(1).c_str()));
        EXPECT_TRUE(ZoFile::Exists(call.at(2).c_str()));
    } else if (name == "ChangeWarp") {
        // substr(3) drops "3D" and its separator, giving the form HasExit compares:
        // "3D\cs\Warp_0022.wp" becomes "cs\Warp_0022.wp".
        const std::string target = call.at(1).substr(3);
        EXPECT_TRUE(panorama->HasExit(target)) << "not a neighbour";
        EXPECT_TRUE(ZoFile::Exists(Slashed(call[1]).c_str()));
    }
}

TEST_F(DemoSceneScripts, EveryReachableSceneSetsUpItsExitsAndLeadsBack) {
    // Depth-first walk: the queue is used from its back. Scenes are keyed by SceneName, so the
    // same scene reached with either separator is entered once.
    std::set<std::string> reached;
    std::vector<std::string> queue = {"3D/cs/Warp_0019.wp"};
    while (!queue.empty()) {
        const std::string path = queue.back();
        queue.pop_back();
        if (!reached.insert(SceneName(path)).second)
            continue;
        const Calls entering = Enter(path);
        EXPECT_TRUE(
            Has(entering, {"PrintDebugMessage", "[demo] entered " + SceneName(path) + "\n"}));
        int ambient = 0;
        for (const Call& call : entering)
            ambient += call[0] == "PlaySound" && call.at(2) == "-1";
        EXPECT_EQ(ambient, 1) << path;
        // What the player can click besides the exits: entries with a marker.
        for (const Call& call : entering)
            if (call[0] == "SetMarker" && call.at(2) != "-1" && panorama->Frames(call[1]) > 0)
                Hit(call[1]);
        std::vector<std::string> exits;
        for (const ZoWarp::ExitData& exit : panorama->warp.Exits())
            exits.push_back(exit.targetPath.CStr());
        for (const std::string& exit : exits) {
            // Every exit must get marker 0, and a click on it must ask for exactly that warp. The
            // recorded ChangeWarp has no effect, so the walk stays in this scene.
            EXPECT_TRUE(Has(entering, {"SetMarker", exit.substr(3), "0"})) << exit;
            EXPECT_TRUE(Has(Hit(exit), {"ChangeWarp", exit})) << exit;
            Panorama next;
            ASSERT_TRUE(next.Load(Slashed(exit.substr(0, exit.size() - 3))));
            // The neighbour must list this scene among its exits, with "3D/" dropped from this
            // scene's path.
            EXPECT_TRUE(next.HasExit(Slashed(path).substr(3))) << exit << " leads back";
            queue.push_back(Slashed(exit));
        }
    }
    // The walk must reach exactly these eight scenes and no others.
    EXPECT_EQ(reached, (std::set<std::string>{"Warp_0019", "Warp_0020", "Warp_0021", "Warp_0022",
                                              "Warp_0023", "Warp_0024", "Warp_0025", "Warp_0026"}));
    // From the chapel the courtyard is no neighbour: the warp cache drops it.
    Enter("3D/cs/Warp_0022.wp");
    EXPECT_FALSE(panorama->HasExit("cs\\Warp_0019.wp"));
}

TEST_F(DemoSceneScripts, TheSatchelStaysTakenAndTheIntroPlaysOnce) {
    // The first Enter has no scene to leave, so only the chunk and OnWarpEnter calls are recorded.
    Calls first = Enter("3D/cs/Warp_0019.wp");
    EXPECT_TRUE(Has(first, {"PlayMovie", "Videos/Intro.ogv", "Sounds/Videos/Intro.ogg"}));
    EXPECT_TRUE(Has(Callback("OnMovieFinished", ZoVariant("Videos/Intro.ogv")),
                    {"DisplayBD", "intro", "3", "true"}));
    EXPECT_TRUE(Has(first, {"PutObject", "sac"}));
    EXPECT_TRUE(Has(first, {"SetMarker", "sac", "1"}));
    Calls taking = Hit("sac");
    EXPECT_TRUE(Has(taking, {"TakeObject", "A_Sacoche"}));
    EXPECT_TRUE(Has(taking, {"AddTool", "O_Chiffon"}));
    EXPECT_TRUE(Has(taking, {"Notify", "notify.satchel"}));
    Enter("3D/cs/Warp_0020.wp");
    Calls again = Enter("3D/cs/Warp_0019.wp");
    for (const Call& call : again) {
        EXPECT_NE(call[0], "PlayMovie");
        EXPECT_FALSE(call[0] == "PutObject" && call[1] == "sac");
    }
    bool hasSatchel = false;
    // One Lua state serves the whole test, so a global set in the first visit is still there after
    // two scene changes.
    EXPECT_TRUE(context.GlobalBool("hasSatchel", hasSatchel) && hasSatchel);
}

TEST_F(DemoSceneScripts, TheBellRopeIsPulledOnceAndComesBackToRest) {
    Enter("3D/cs/Warp_0022.wp");
    // Only the stated arguments match, so the rope must be pulled from frame 0 to 5 with the final
    // flag 1.
    EXPECT_TRUE(Has(Hit("cord"), {"StartAnimationPart", "cord", "0", "5", "1"}));
    Calls finished = Callback("OnAnimationFinished", ZoVariant("cord"));
    EXPECT_TRUE(Has(finished, {"PrintDebugMessage", "[demo] bell rope pulled\n"}));
    EXPECT_TRUE(Has(finished, {"PlaySound", "Sounds/SFX/Cloche.wav", "1"}));
    EXPECT_TRUE(Has(finished, {"AnimationSetToStart", "cord", "true"}));
    EXPECT_TRUE(Has(finished, {"SetMarker", "cord", "2"}));
    Hit("cord");
    for (const Call& call : Callback("OnAnimationFinished", ZoVariant("cord")))
        EXPECT_NE(call[0], "PlayMovie");
}

TEST_F(DemoSceneScripts, TheTowerLampBurnsOnlyWithItsOilAndEndsTheStoryOnce) {
    Enter("3D/cs/Warp_0024.wp");
    Calls entering = Enter("3D/cs/Warp_0026.wp");
    EXPECT_TRUE(Has(entering, {"SetMarker", "cs\\Warp_0024.wp", "0"}));
    EXPECT_TRUE(Has(entering, {"PutObject", "lamp"}));
    EXPECT_TRUE(Has(Hit("lamp"), {"Notify", "tower.noOil"}));
    // The condition is set straight in the Lua state, standing for the oil the player would bring.
    ASSERT_EQ(luaL_dostring(context.State(), "lampOil = true"), 0);
    EXPECT_TRUE(Has(Hit("lamp"), {"PlayMovie", "Videos/Fin.ogv", "Sounds/Videos/Fin.ogg"}));
    // A third click after the ending must not start the movie again.
    for (const Call& call : Hit("lamp"))
        EXPECT_NE(call[0], "PlayMovie");
    EXPECT_TRUE(Has(Enter("3D/cs/Warp_0024.wp"), {"LookAt", "90", "0"}));
}

TEST_F(DemoSceneScripts, TheBrassKeyOpensTheCabinetAndTheHabitLightsTheChapel) {
    Enter("3D/cs/Warp_0022.wp");
    EXPECT_TRUE(Has(Hit("armo"), {"Notify", "inventory.locked"}));
    // Replaces the recording Selected, so from here Selected calls are answered but no longer
    // recorded, and only the brass key counts as held.
    ASSERT_EQ(
        luaL_dostring(context.State(), "function Selected(id) return id == 'A_Cle_laiton' end"), 0);
    Calls opening = Hit("armo");
    EXPECT_TRUE(Has(opening, {"RemoveFromBag"}));
    EXPECT_TRUE(Has(opening, {"AddToBag", "A_Longue_vue"}));
    EXPECT_TRUE(Has(opening, {"SetMonkDressable", "true"}));
    EXPECT_TRUE(Has(opening, {"Notify", "inventory.cabinet"}));

    // DRESS_MONK is read by the script, while OnDressChanged is run by hand as the game would run
    // it.
    context.SetGlobal("DRESS_MONK", true);
    Calls dressed = Run([&] { script.Execute("OnDressChanged"); });
    EXPECT_TRUE(Has(dressed, {"StartAnimation", "cier", "-1"}));
    EXPECT_TRUE(Has(dressed, {"Notify", "inventory.habit"}));
    // Out of the chapel the habit changes nothing.
    Enter("3D/cs/Warp_0020.wp");
    // OnDressChanged survives the scene change, since it is not cleared, so staying silent here is
    // the script's own doing.
    EXPECT_TRUE(Run([&] { script.Execute("OnDressChanged"); }).empty());
}

TEST_F(DemoSceneScripts, TheLibraryHandsOverTheLetterOnceAndTheKitchenCooksInItsPot) {
    Enter("3D/cs/Warp_0019.wp");
    Calls library = Enter("3D/cs/Warp_0020.wp");
    EXPECT_TRUE(Has(library, {"AddDocument", "D_Lettre"}));
    EXPECT_TRUE(Has(library, {"SetDiaryPage", "1", "D_Phare"}));
    Enter("3D/cs/Warp_0019.wp");
    // On the second visit to the library the letter is no longer handed over.
    for (const Call& call : Enter("3D/cs/Warp_0020.wp"))
        EXPECT_NE(call[0], "AddDocument");
    Enter("3D/cs/Warp_0019.wp");
    Calls kitchen = Enter("3D/cs/Warp_0021.wp");
    EXPECT_TRUE(Has(kitchen, {"SetRecipiesPage", "0", "R_Huile"}));
    EXPECT_TRUE(Has(kitchen, {"PushIngredientToTest", "A_Fiole_huile"}));
    EXPECT_TRUE(Has(kitchen, {"PutObject", "marm"}));
    // Nothing in hand: the question only tells what the pot holds.
    EXPECT_TRUE(Has(Hit("marm"), {"AskToResetOrAddIngredient", "marmite"}));
}

TEST_F(DemoSceneScripts, TheCellarColdShowsHealthAndSendsThePlayerBackUp) {
    Enter("3D/cs/Warp_0022.wp");
    Calls entering = Enter("3D/cs/Warp_0023.wp");
    EXPECT_TRUE(Has(entering, {"ShowHealth"}));
    EXPECT_TRUE(Has(entering, {"StartHealthTimer", "0.02"}));
    // OnHealthChanged is not among the cleared callbacks. The warning comes at 0.4, 0.3 stays
    // silent, and 0 sends the player back to the chapel.
    EXPECT_TRUE(Has(Callback("OnHealthChanged", ZoVariant(0.4)), {"Notify", "notify.chill"}));
    EXPECT_TRUE(Callback("OnHealthChanged", ZoVariant(0.3)).empty()) << "warned once";
    EXPECT_TRUE(
        Has(Callback("OnHealthChanged", ZoVariant(0.0)), {"ChangeWarp", "3D\\cs\\Warp_0022.wp"}));
    Calls leaving = Enter("3D/cs/Warp_0022.wp");
    EXPECT_TRUE(Has(leaving, {"StopHealthTimer"}));
    EXPECT_TRUE(Has(leaving, {"HideHealth"}));
    // Left behind by the cellar, the health callback no longer acts.
    EXPECT_TRUE(Callback("OnHealthChanged", ZoVariant(0.0)).empty());
}

TEST_F(DemoSceneScripts, TheKeeperTalksOnceAndEachAnswerHasItsReply) {
    Enter("3D/cs/Warp_0019.wp");
    Calls entering = Enter("3D/cs/Warp_0024.wp");
    EXPECT_TRUE(Has(entering, {"DrawText", "keeper.hello", "Keeper_hello.ogg", "1"}));
    EXPECT_TRUE(Has(entering, {"DrawText", "keeper.light", "Ysolde_light.ogg", "0"}));
    EXPECT_TRUE(Has(entering, {"PutObject", "gard"}));
    // While he talks, a click on the keeper must make no call at all.
    EXPECT_TRUE(Hit("gard").empty()) << "no second conversation while he talks";

    std::vector<std::string> answers;
    for (const Call& call : Callback("OnDialogFinished", ZoVariant("keeper.ask")))
        if (call[0] == "PushAnswer")
            answers.push_back(call[1]);
    // Each of the three answers must draw a different reply, counted by its text key.
    ASSERT_EQ(answers.size(), 3u);
    std::set<std::string> replies;
    for (const std::string& answer : answers)
        for (const Call& call : Callback("OnAnswered", ZoVariant(answer.c_str())))
            if (call[0] == "DrawText")
                replies.insert(call[1]);
    EXPECT_EQ(replies.size(), 3u);

    // Once he has replied, a click on him starts the conversation again;
    // coming back in does not.
    Callback("OnDialogFinished", ZoVariant("keeper.replyDiary"));
    EXPECT_TRUE(Has(Hit("gard"), {"DrawText", "keeper.hello", "Keeper_hello.ogg", "1"}));
    Enter("3D/cs/Warp_0019.wp");
    // Coming back in must not restart the conversation.
    for (const Call& call : Enter("3D/cs/Warp_0024.wp"))
        EXPECT_NE(call[0], "DrawText");
}

} // namespace
