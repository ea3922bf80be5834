// The game script API: what each script function does to the game.
#include "game/GameScriptFunctions.h"

#include "foundation/ZoLog.h"
#include "game/Application.h"
#include "game/GameWarp.h"
#include "media/ZoSoundManager.h"
#include "warp/ZoWarp.h"

#include <cmath>
#include <limits>

namespace {

const char* const kPickUpSound = "Sounds/SFX/N_prendre.wav";
const char* const kCopperCoil = "A_Fil_cuivre_jour";
// A bit that is OR'ed into breakerState; the other bits keep their values.
const uint32_t kCopperCoilTaken = 2;
const char* const kNoticeGui = "GUI/NotifyObject.lua";
// This markup is put before every announced name: centred, black, Arial 16.
const char* const kNoticeStyle = "<section style=\"center\" /><color r=\"0\" g=\"0\" b=\"0\"/>"
                                 "<font file=\"Common/Fonts/Arial_r_16.zof\" />";

// A null string from the script becomes empty, so no function below dereferences null text.
ZoString Text(const char* text) {
    return ZoString(text ? text : "");
}

// A script number as an integer: truncated toward zero, kept inside the
// integer range, 0 for not-a-number.
int32_t Whole(double value) {
    // For example, 2.9 gives 2, -2.9 gives -2, 3e10 gives INT32_MAX, and NaN gives 0.
    if (std::isnan(value))
        return 0;
    const double truncated = std::trunc(value);
    if (truncated <= double(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    if (truncated >= double(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    return int32_t(truncated);
}

GameWarp* Game(lua_State* L) {
    // This may be null, for a state with no game attached; every function below then does nothing
    // or returns false or 0.
    return GameWarp::Of(L);
}

Inventory& Bag(GameWarp& game) {
    return game.features.inventoryMenu.inventory;
}

ToolBox& Tools(GameWarp& game) {
    return game.features.inventoryMenu.inventory.toolBox;
}

void PlayPickUpSound() {
    ZoSoundManager::Instance()->PlaySFX(kPickUpSound);
}

// The object's (or tool's) name in a notification over the scene.
void AnnounceTaken(GameWarp& game, const ZoString& name) {
    // The name is escaped, so markup characters in an object's name show as text instead of tags.
    game.notifier.Notify(ZoString(kNoticeStyle) + ObjectTexts::Escaped(name), ZoString(),
                         kNoticeGui);
}

// `id` into the first free slot; a full grid keeps nothing, says so in the
// log and answers false.
bool AddToCollection(ObjectCollection& collection, const ZoString& id, const char* operation) {
    if (collection.Add(id))
        return true;
    Log("[%s] no room for \"%s\"\n", operation, id.CStr());
    return false;
}

// The object given with its announcement: only an object that went into the
// bag is announced. The copper coil also tells the breaker puzzle.
void GiveObject(GameWarp& game, const ZoString& id) {
    if (AddToCollection(Bag(game), id, "AddToBag")) {
        AnnounceTaken(game, Bag(game).Name(id));
        PlayPickUpSound();
    }
    // The coil bit is set whether or not the bag had room for the coil.
    if (id == kCopperCoil) {
        Log("PRISE BOBINE CUIVRE\n");
        game.breakerState |= kCopperCoilTaken;
    }
}

} // namespace

namespace gamescript {

bool Selected(lua_State* L, const char* id) {
    GameWarp* game = Game(L);
    // Without a game, the answer is false.
    return game && Bag(*game).SelectedId() == Text(id);
}

bool TestObjectLimit(lua_State* L, const char* id, double n) {
    GameWarp* game = Game(L);
    // The limit is truncated first: n = 2.7 asks whether the bag holds at least 2.
    return game && Bag(*game).Count(Text(id)) >= Whole(n);
}

void PrintDebugMessage(lua_State*, const char* text) {
    Log("%s", Text(text).CStr());
}

void SetCondition(lua_State* L, const char* name) {
    // A condition is a global boolean named by the given text in the game's script context.
    if (GameWarp* game = Game(L))
        game->context.SetGlobal(Text(name).CStr(), true);
}

void UnsetCondition(lua_State* L, const char* name) {
    if (GameWarp* game = Game(L))
        game->context.SetGlobal(Text(name).CStr(), false);
}

void TakeObject(lua_State* L, const char* id) {
    GameWarp* game = Game(L);
    if (!game)
        return;
    // The scene object removed is the one last hit, not `id`; `id` is what goes into the bag.
    const ZoString taken = game->lastHitName;
    const ZoString object = Text(id);
    // With the bag full the object stays in the scene, to be taken later.
    if (!object.IsEmpty() && !Bag(*game).HasRoom()) {
        Log("[TakeObject] no room for \"%s\"; \"%s\" stays\n", object.CStr(), taken.CStr());
        return;
    }
    // The taken object's name becomes a true global, and the object leaves both warps.
    game->context.SetGlobal(taken.CStr(), true);
    game->ForBothWarps([&taken](ZoWarp& warp) { warp.RemoveObject(taken); });
    if (object.IsEmpty())
        return;
    GiveObject(*game, object);
    PlayPickUpSound();
}

void PutObject(lua_State* L, const char* name, bool pickable) {
    // Every change to scene objects goes to both warps through ForBothWarps.
    if (GameWarp* game = Game(L))
        game->ForBothWarps([&](ZoWarp& warp) { warp.PutObject(Text(name), pickable); });
}

void RemoveObject(lua_State* L, const char* name) {
    if (GameWarp* game = Game(L))
        game->ForBothWarps([&](ZoWarp& warp) { warp.RemoveObject(Text(name)); });
}

void StartAnimationPart(lua_State* L, const char* name, double first, double end, double loops,
                        bool pickable) {
    if (GameWarp* game = Game(L))
        game->ForBothWarps([&](ZoWarp& warp) {
            // ZoWarp takes the loop count before the frame range, the reverse of the script's
            // order.
            warp.StartAnimationPart(Text(name), Whole(loops), Whole(first), Whole(end), pickable);
        });
}

void StartAnimation(lua_State* L, const char* name, double loops, bool pickable) {
    if (GameWarp* game = Game(L))
        game->ForBothWarps(
            [&](ZoWarp& warp) { warp.StartAnimation(Text(name), Whole(loops), pickable); });
}

void AnimationSetToEnd(lua_State* L, const char* name, bool pickable) {
    // Frame -1 stands for the last frame here, and 0 in AnimationSetToStart for the first.
    if (GameWarp* game = Game(L))
        game->ForBothWarps([&](ZoWarp& warp) { warp.SetAnimationFrame(Text(name), -1, pickable); });
}

void AnimationSetToStart(lua_State* L, const char* name, bool pickable) {
    if (GameWarp* game = Game(L))
        game->ForBothWarps([&](ZoWarp& warp) { warp.SetAnimationFrame(Text(name), 0, pickable); });
}

void DrawText(lua_State* L, const char* textId, const char* voice, double character) {
    if (GameWarp* game = Game(L))
        game->SpeakText(Text(textId), Text(voice), Whole(character));
}

void DisplayBD(lua_State* L, const char* name, double n, bool flag) {
    if (GameWarp* game = Game(L))
        game->DisplayBD(Text(name), Whole(n), flag);
}

void ChangeWarp(lua_State* L, const char* path, bool transition) {
    if (GameWarp* game = Game(L))
        game->ChangeWarp(ZoPath(Text(path)), transition);
}

void AddToBag(lua_State* L, const char* id) {
    GameWarp* game = Game(L);
    if (!game)
        return;
    GiveObject(*game, Text(id));
}

void AddToBagWithoutNotification(lua_State* L, const char* id) {
    if (GameWarp* game = Game(L))
        AddToCollection(Bag(*game), Text(id), "AddToBagWithoutNotification");
}

void Notify(lua_State* L, const char* textId, const char* gui) {
    GameWarp* game = Game(L);
    if (!game)
        return;
    if (const ZoString* text = game->LocalisedText(Text(textId)))
        game->notifier.Notify(*text, ZoString(), Text(gui));
}

void RemoveFromBag(lua_State* L) {
    if (GameWarp* game = Game(L))
        Bag(*game).RemoveSelected();
}

void RemoveFromBag(lua_State* L, const char* id) {
    if (GameWarp* game = Game(L))
        Bag(*game).Remove(Text(id));
}

void SaveGame(lua_State* L, const char* name) {
    if (GameWarp* game = Game(L))
        game->Save(Text(name));
}

void SetMarker(lua_State* L, const char* name, double kind, double index) {
    GameWarp* game = Game(L);
    // A negative index is refused before the cast to uint32_t, where it would wrap to a huge
    // value.
    if (!game || Whole(index) < 0)
        return;
    game->ForBothWarps(
        [&](ZoWarp& warp) { warp.SetMarker(Text(name), Whole(kind), uint32_t(Whole(index))); });
}

void LookAt(lua_State* L, double x, double y) {
    // The coordinates are truncated to whole numbers before being passed as floats.
    if (GameWarp* game = Game(L))
        game->view.LookAt(float(Whole(x)), float(Whole(y)));
}

void Wait(lua_State* L, double ms) {
    if (GameWarp* game = Game(L))
        game->Wait(ms);
}

void PlaySound(lua_State* L, const char* path, double channel) {
    if (GameWarp* game = Game(L))
        game->PlaySound(Text(path), Whole(channel));
}

void StopSound(lua_State* L, const char* path) {
    if (GameWarp* game = Game(L))
        game->StopSound(Text(path));
}

void PlayMusic(lua_State* L, const char* path) {
    GameWarp* game = Game(L);
    // Music belongs to the application, not the scene, so it needs the game's host.
    Application* application = game ? game->Host() : nullptr;
    if (!application)
        return;
    // The track is loaded even with music off; it plays only when MusicOn is set, at half volume.
    application->music.Load(ZoPath(Text(path)));
    if (application->MusicOn) {
        application->music.Play();
        application->music.Volume(0.5f);
    }
}

void ShowPuzzle(lua_State* L, double n) {
    if (GameWarp* game = Game(L))
        game->ShowPuzzle(Whole(n));
}

// The two extra numbers are ignored.
void ShowPuzzle(lua_State* L, double n, double, double) {
    ShowPuzzle(L, n);
}

void ShowPuzzleCapilla(lua_State* L, double v) {
    if (GameWarp* game = Game(L))
        game->features.puzzles.ShowCapilla(Whole(v));
}

void PlayMovie(lua_State* L, const char* video, const char* audio) {
    if (GameWarp* game = Game(L))
        game->features.movies.Play(*game, Text(video), Text(audio));
}

void SetFOV(lua_State* L, double degrees) {
    // The degrees pass through only converted to float, with no truncation.
    if (GameWarp* game = Game(L))
        game->SetFOV(float(degrees));
}

void LoadSprite(lua_State* L, double index, const char* path, double x, double y, double z) {
    if (GameWarp* game = Game(L))
        game->LoadSprite(Whole(index), Text(path), ZoVector3f32(float(x), float(y), float(z)));
}

void UnloadSprite(lua_State* L, double index) {
    if (GameWarp* game = Game(L))
        game->UnloadSprite(Whole(index));
}

void PushAnswer(lua_State* L, const char* textId) {
    GameWarp* game = Game(L);
    // An answer is added only when its text exists in the localised texts; both the id and its
    // text go to the questions.
    if (const ZoString* text = game ? game->LocalisedText(Text(textId)) : nullptr)
        game->features.questions.AddAnswer(Text(textId), *text);
}

void FinishGame(lua_State* L) {
    if (GameWarp* game = Game(L))
        game->FinishGame();
}

void ShowDocument(lua_State* L, const char* name) {
    if (GameWarp* game = Game(L))
        game->features.inventoryMenu.documents.ShowDocument(Text(name), 0);
}

void HideDocument(lua_State* L) {
    if (GameWarp* game = Game(L))
        game->features.inventoryMenu.documents.CloseDocument();
}

void AddDocument(lua_State* L, const char* name) {
    if (GameWarp* game = Game(L))
        game->features.inventoryMenu.documents.Add(Text(name));
}

void ClearImportantDocuments(lua_State*) {}

void SetImportantDocument(lua_State*, const char*) {}

void ImportAnimationWarp(lua_State* L, const char* name) {
    if (GameWarp* game = Game(L))
        game->ImportAnimationWarp(Text(name));
}

void AddTool(lua_State* L, const char* id) {
    GameWarp* game = Game(L);
    if (!game)
        return;
    if (AddToCollection(Tools(*game), Text(id), "AddTool"))
        AnnounceTaken(*game, Tools(*game).Name(Text(id)));
    PlayPickUpSound();
}

void AddToolWithoutNotification(lua_State* L, const char* id) {
    if (GameWarp* game = Game(L))
        AddToCollection(Tools(*game), Text(id), "AddToolWithoutNotification");
}

void ShowToolBox(lua_State* L, const char* name) {
    if (GameWarp* game = Game(L))
        Tools(*game).Show(Text(name));
}

void HideBox(lua_State* L) {
    if (GameWarp* game = Game(L))
        Tools(*game).Hide();
}

void SetDiaryPage(lua_State* L, double page, const char* name) {
    if (GameWarp* game = Game(L))
        game->features.inventoryMenu.diary.SetPageFromScript(Whole(page), Text(name));
}

void SetRecipiesPage(lua_State* L, double page, const char* name) {
    if (GameWarp* game = Game(L))
        game->features.inventoryMenu.recipies.SetPageFromScript(Whole(page), Text(name));
}

void SetYsoldeDressable(lua_State* L, bool allowed) {
    // The three Set...Dressable functions differ only in the wardrobe they change in the bag.
    if (GameWarp* game = Game(L))
        Bag(*game).SetDressable(Wardrobe::YSOLDE, allowed);
}

void SetAurelDressable(lua_State* L, bool allowed) {
    if (GameWarp* game = Game(L))
        Bag(*game).SetDressable(Wardrobe::AUREL, allowed);
}

void SetMonkDressable(lua_State* L, bool allowed) {
    if (GameWarp* game = Game(L))
        Bag(*game).SetDressable(Wardrobe::MONK, allowed);
}

void SetWartVisible(lua_State* L, bool visible) {
    // The script's "wart" flag controls the bag's loupe.
    if (GameWarp* game = Game(L))
        Bag(*game).SetLoupeVisible(visible);
}

double ObjectCount(lua_State* L, const char* id) {
    GameWarp* game = Game(L);
    // Without a game, the count is 0.
    return game ? Bag(*game).Count(Text(id)) : 0;
}

void AskToResetOrAddIngredient(lua_State* L, const char* container, const char* ingredient) {
    if (GameWarp* game = Game(L))
        game->features.cooking.AskToResetOrAdd(Text(container), Text(ingredient));
}

void AddIngredient(lua_State* L, const char* container, const char* ingredient) {
    if (GameWarp* game = Game(L))
        game->features.cooking.AddIngredient(Text(container), Text(ingredient));
}

void ResetIngredients(lua_State* L, const char* container) {
    if (GameWarp* game = Game(L))
        game->features.cooking.ResetIngredients(Text(container));
}

void ResetIngredientsToTest(lua_State* L) {
    if (GameWarp* game = Game(L))
        game->features.cooking.ResetIngredientsToTest();
}

void PushIngredientToTest(lua_State* L, const char* ingredient) {
    if (GameWarp* game = Game(L))
        game->features.cooking.PushIngredientToTest(Text(ingredient));
}

bool CheckCookingValidity(lua_State* L, const char* container) {
    GameWarp* game = Game(L);
    // Both checks compare the same container; VALID and FINISHED are separate results of Compare.
    return game && game->features.cooking.Compare(Text(container)) == Cooking::VALID;
}

bool CheckCookingFinished(lua_State* L, const char* container) {
    GameWarp* game = Game(L);
    return game && game->features.cooking.Compare(Text(container)) == Cooking::FINISHED;
}

void SetHealth(lua_State* L, double value) {
    // Set clamps to 0..1 and turns NaN into 0; at 0 the health timer stops.
    if (GameWarp* game = Game(L))
        game->health.Set(float(value));
}

void StartHealthTimer(lua_State* L, double rate) {
    // StartTimer runs one step at once, so onChanged fires straight away.
    if (GameWarp* game = Game(L))
        game->health.StartTimer(float(rate));
}

void StopHealthTimer(lua_State* L) {
    if (GameWarp* game = Game(L))
        game->health.StopTimer();
}

void ShowHealth(lua_State* L) {
    // Whether health is shown is handled by the scene controller, separately from the timer.
    if (GameWarp* game = Game(L))
        game->SetHealthShown(true);
}

void HideHealth(lua_State* L) {
    if (GameWarp* game = Game(L))
        game->SetHealthShown(false);
}

} // namespace gamescript
