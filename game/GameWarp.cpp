// The scene controller's life: the start and end of a game, the in-game
// interface and the pointer in the scene.
#include "game/GameWarp.h"

#include "foundation/ZoDeleteLater.h"
#include "foundation/ZoLog.h"
#include "game/Application.h"
#include "game/GameScriptApi.h"
#include "gui/ZoButtonLayout.h"
#include "gui/ZoSpriteLayout.h"
#include "media/ZoSoundManager.h"
#include "media/ZoVideoLayout.h"
#include "platform/ZoInputMgr.h"
#include "warp/ZoWarp.h"

#include <lua.hpp>

namespace {

// Init loads this script into inGame and attaches the layout named "inGame" from it to the game's
// screens.
const char* const kInGameFile = "GUI/InGame.lua";
// WireInterface hooks press and release on each of these, but only when "leftButton" exists.
const char* const kArrowButtons[] = {"leftButton", "rightButton", "upButton", "downButton"};
// Below every interface element: the scene sees a press only when nothing
// in front of it took it.
const float kScenePriority = -1000.0f;
// The registry key under which a script state finds its controller.
const char kControllerKey = 0;

} // namespace

// The handlers subscribed here stay for the object's life, across games, because Shutdown never
// removes them; only the interface buttons and the input callbacks are wired per game.
GameWarp::GameWarp(Application* application) : host(application) {
    waitTimer.alarmCallbacks.Add(this, &GameWarp::OnWaitFinished, 0.0f);
    health.onChanged.Add(this, &GameWarp::OnHealthChanged, 0.0f);
    comics.onFinished.Add(this, &GameWarp::OnComicsFinished, 0.0f);
    transition.onFinished.Add(this, &GameWarp::OnTransitionFinished, 0.0f);
    features.dialogs.onLineFinished.Add(this, &GameWarp::OnDialogFinished, 0.0f);
    features.questions.onAnswered.Add(this, &GameWarp::OnAnswered, 0.0f);
    features.puzzles.SetGame(this);
    RegisterSaveSections();
    screens.SetName("gameScreens");
    screens.SetSizeType(ZoLayout::PERCENT);
    screens.SetSize(ZoVector3f32(1.0f, 1.0f, 0.0f));
}

// Shutdown returns at once when no game is running, so destroying a controller that never started
// does nothing more.
GameWarp::~GameWarp() {
    Shutdown();
}

// Reads back the pointer CreateScriptState stored. lua_touserdata yields null when the key holds
// nothing, so a state that belongs to no game gives null. The pop leaves the Lua stack as it was.
GameWarp* GameWarp::Of(lua_State* L) {
    if (!L)
        return nullptr;
    lua_pushlightuserdata(L, const_cast<char*>(&kControllerKey));
    lua_rawget(L, LUA_REGISTRYINDEX);
    GameWarp* game = static_cast<GameWarp*>(lua_touserdata(L, -1));
    lua_pop(L, 1);
    return game;
}

// A second Init while a game runs first ends that game, which also saves it when a scene is
// current.
void GameWarp::Init(ZoLayout* parent, ZoLayout* before) {
    if (started)
        Shutdown();
    started = true;
    Log("[GameWarp::Init] A game starts.\n");
    interfaceParent = parent;
    if (parent) {
        if (before)
            parent->InsertChild(&screens, before);
        else
            parent->AddChild(&screens);
    }
    screens.SetVisible(true);
    inGame.Load(kInGameFile);
    if (ZoLayout* root = inGame.Layout("inGame"))
        screens.AddChild(root);
    if (host)
        comics.SetTexts(&host->texts);
    comics.Load(&screens);
    notifier.Setup();
    screens.AddChild(&notifier);
    LoadDialogues();
    features.inventoryMenu.Load(*this);
    // Inventory menu and cooking go in before the notifier, which keeps the notifier last among
    // the screens' children.
    screens.InsertChild(&features.inventoryMenu, &notifier);
    features.cooking.Attach(this);
    screens.InsertChild(&features.cooking, &notifier);
    WireInterface();
    RegisterInput();
    view.Reset();
    // Without a host the view keeps its default look direction.
    view.inverseLook = host && host->InverseLook;
    // The script state is made after the interface and input exist, so scripts that run from now
    // on find them.
    CreateScriptState();
    interaction = true;
    playedSeconds = 0.0;
    playTimer.Stop();
    // Stop then Start restarts the run's timer for the new game; playedSeconds holds the seconds
    // from before this run.
    playTimer.Start();
    health.Reset();
    SetHealthShown(false);
}

// If the context gives no state, nothing is registered, and Of cannot find this controller.
void GameWarp::CreateScriptState() {
    context.Create();
    script.SetContext(&context);
    lua_State* L = context.State();
    if (!L)
        return;
    lua_pushlightuserdata(L, const_cast<char*>(&kControllerKey));
    lua_pushlightuserdata(L, this);
    lua_rawset(L, LUA_REGISTRYINDEX);
}

// The started flag makes a second call do nothing.
void GameWarp::Shutdown() {
    if (!started)
        return;
    ForgetFinishing();
    // The save has to come before ReleaseWarps, which clears `current`.
    if (current)
        Save("save.xml");
    features.inventoryMenu.Unload();
    screens.RemoveChild(&features.inventoryMenu);
    features.cooking.Attach(nullptr);
    screens.RemoveChild(&features.cooking);
    started = false;
    interaction = false;
    // Drops any scene change queued behind one in progress, so it cannot run after the game has
    // ended.
    pending = PendingChange();
    StopGameTimers();
    transition.Finish();
    features.movies.Abort();
    UnwireInterface();
    notifier.Clear();
    comics.Unload();
    UnloadDialogues();
    inGame.Unload();
    // The sprite array outlives the game, so each sprite is emptied and hidden for the next game.
    for (ZoSprite& sprite : scriptSprites) {
        sprite.Unload();
        sprite.SetVisible(false);
    }
    features.movies.Stop();
    features.puzzles.CloseAll();
    ReleaseWarps();
    UnregisterInput();
    context.Destroy();
    script.SetContext(nullptr);
    if (interfaceParent)
        interfaceParent->RemoveChild(&screens);
    interfaceParent = nullptr;
}

void GameWarp::StopGameTimers() {
    health.StopTimer();
    waitTimer.Stop();
    // Clearing the alarm as well keeps a stopped wait from calling OnWaitFinished later.
    waitTimer.ClearAlarm();
    playTimer.Stop();
    ambientSound.Stop();
}

void GameWarp::ReleaseWarps() {
    if (imported)
        DropImportedWarp(imported);
    if (previousImported)
        DropImportedWarp(previousImported);
    current = nullptr;
    previous = nullptr;
    currentPath = ZoString();
    // Each cached warp loses its handlers and is marked abandoned before it is queued for
    // deletion. release() hands ownership to the queue, and clear() then removes only empty
    // pointers.
    for (std::unique_ptr<ZoWarp>& warp : warpCache) {
        DetachHandlers(*warp);
        warp->SetActive(false);
        warp->abandoned = true;
        DeleteLater(warp.release());
    }
    warpCache.clear();
}

void GameWarp::WireInterface() {
    // Buttons missing from the interface script are skipped.
    auto hook = [this](const char* name, bool (GameWarp::*method)()) {
        if (ZoButtonLayout* button = inGame.ButtonLayout(name))
            button->onValidated.Add(this, method, 0.0f);
    };
    hook("inventoryButton", &GameWarp::OnInventory);
    hook("helpButton", &GameWarp::OnHelp);
    hook("mainMenuButton", &GameWarp::OnMainMenu);
    hook("skipVideoButton", &GameWarp::OnSkipVideo);
    hook("videoBackgroundButton", &GameWarp::OnVideoBackground);
    for (const char* name : {"skipVideoButton", "videoBackgroundButton"})
        if (ZoButtonLayout* button = inGame.ButtonLayout(name))
            button->SetVisible(false);
    if (ZoLayout* video = inGame.VideoLayout("video"))
        video->SetVisible(false);
    // With permanent help the markers are always on (see MarkersShown), so the help button is
    // hidden.
    const bool permanentHelp = host && host->PermanentHelp;
    if (ZoButtonLayout* help = inGame.ButtonLayout("helpButton"))
        help->SetVisible(!permanentHelp);
    // The presence of "leftButton" alone decides whether any of the four arrows is hooked.
    if (!inGame.ButtonLayout("leftButton"))
        return;
    for (const char* name : kArrowButtons)
        if (ZoButtonLayout* arrow = inGame.ButtonLayout(name)) {
            arrow->onButtonDown.Add(this, &GameWarp::OnArrowDown, 0.0f);
            arrow->onButtonUp.Add(this, &GameWarp::OnArrowUp, 0.0f);
        }
}

// The interface's objects go to the deletion queue when it unloads, but
// their signals could still fire before the end of the frame.
void GameWarp::UnwireInterface() {
    // Every handler is removed from every named button, whichever of them it was added to.
    for (const char* name :
         {"inventoryButton", "helpButton", "mainMenuButton", "skipVideoButton",
          "videoBackgroundButton", "leftButton", "rightButton", "upButton", "downButton"}) {
        ZoButtonLayout* button = inGame.ButtonLayout(name);
        if (!button)
            continue;
        button->onValidated.Remove(this, &GameWarp::OnInventory);
        button->onValidated.Remove(this, &GameWarp::OnHelp);
        button->onValidated.Remove(this, &GameWarp::OnMainMenu);
        button->onValidated.Remove(this, &GameWarp::OnSkipVideo);
        button->onValidated.Remove(this, &GameWarp::OnVideoBackground);
        button->onButtonDown.Remove(this, &GameWarp::OnArrowDown);
        button->onButtonUp.Remove(this, &GameWarp::OnArrowUp);
    }
}

bool GameWarp::MarkersShown() const {
    const bool permanentHelp = host && host->PermanentHelp;
    return helpShown || permanentHelp;
}

bool GameWarp::OnHelp() {
    ZoSoundManager::Instance()->PlaySFX("Sounds/SFX/Clic_prec-suiv.wav");
    helpShown = !helpShown;
    // Both warps get the combined value, so under permanent help the toggle changes nothing on
    // screen.
    ForBothWarps([this](ZoWarp& warp) { warp.SetMarkersShown(MarkersShown()); });
    return false;
}

bool GameWarp::OnInventory() {
    ZoSoundManager::Instance()->PlaySFX("Sounds/SFX/ChoixMenu.wav");
    features.inventoryMenu.Open();
    return false;
}

// The in-game interface and the in-game menu both lead back to the main
// menu: save, then the game ends under the transition.
bool GameWarp::OnMainMenu() {
    ReturnToMainMenu();
    return false;
}

void GameWarp::ReturnToMainMenu() {
    // Guards against a second request during the finishing sequence, and against one while the
    // host's rotation animation runs.
    if (!started || finishing || (host && host->rotationAnim.IsRunning()))
        return;
    Save("save.xml");
    FinishGame();
}

bool GameWarp::OnArrowDown() {
    view.PressArrow();
    return false;
}

bool GameWarp::OnArrowUp() {
    view.ReleaseArrow();
    return false;
}

bool GameWarp::OnVideoBackground() {
    if (ZoButtonLayout* skip = inGame.ButtonLayout("skipVideoButton"))
        skip->SetVisible(!skip->Visible());
    return false;
}

bool GameWarp::OnSkipVideo() {
    features.movies.Stop();
    return false;
}

void GameWarp::RegisterInput() {
    ZoInputMgr* input = ZoInputMgr::Instance();
    // The low priority places the scene after every interface element in the sorted callbacks.
    input->PointerDownCallbacks().AddSorted(this, &GameWarp::OnPointerDown, kScenePriority);
    input->PointerUpCallbacks().AddSorted(this, &GameWarp::OnPointerUp, kScenePriority);
}

void GameWarp::UnregisterInput() {
    // Checks that the input manager still exists before reaching it, since Shutdown can run late,
    // from the destructor.
    if (!ZoInputMgr::HasInstance())
        return;
    ZoInputMgr* input = ZoInputMgr::Instance();
    input->PointerDownCallbacks().Remove(this, &GameWarp::OnPointerDown);
    input->PointerUpCallbacks().Remove(this, &GameWarp::OnPointerUp);
}

ZoWarpViewInput GameWarp::ViewInput() const {
    ZoWarpViewInput input;
    ZoMouseData* mouse = ZoInputMgr::Instance()->Pointer(0);
    // leftDown is false when pointer 0 has no data.
    input.leftDown = mouse && mouse->down;
    ZoInputMgrWrapper* wrapper = ZoInputMgrWrapper::Instance();
    input.pointer = wrapper->Position(0);
    const ZoPoint2i velocity = wrapper->Velocity();
    input.velocityX = float(velocity.x);
    input.velocityY = float(velocity.y);
    return input;
}

// A puzzle or a comic covers the scene: clicks meant for them never turn
// the view or reach the objects beneath.
bool GameWarp::CoveredByAScreen() const {
    return features.puzzles.AnyOpen() || comics.IsPlaying();
}

bool GameWarp::OnPointerDown(uint32_t index) {
    // Only pointer 0 steers the view; other pointers are left alone.
    if (index != 0)
        return true;
    if (!started || !interaction || CoveredByAScreen())
        return false;
    // The press position kept here is what OnPointerUp and CancelFarPresses measure from.
    view.SetDragging(true, ViewInput());
    return true;
}

// A release near the press is a click on whatever is under the pointer;
// only a press that began in the scene counts.
bool GameWarp::OnPointerUp(uint32_t index) {
    if (index != 0)
        return true;
    if (!started || !interaction)
        return false;
    if (CoveredByAScreen()) {
        // Under a puzzle or comic the drag ends with no click and no marker cancel.
        view.SetDragging(false, ViewInput());
        return false;
    }
    const ZoWarpViewInput input = ViewInput();
    // A click needs a drag started by OnPointerDown in the scene and a release that IsClick judges
    // close to the press position.
    const bool click = view.IsDragging() && ZoWarpView::IsClick(view.pressPosition, input.pointer);
    const ZoPoint2i at = ZoInputMgr::Instance()->Position(0);
    ZoWarp* importedWarp = imported.get();
    ZoWarp* currentWarp = current;
    // The imported warp goes first, then the current one. Both cancel their marker press, and on a
    // click both receive it at the input manager's pointer position.
    for (ZoWarp* warp : {importedWarp, currentWarp}) {
        if (!warp)
            continue;
        warp->CancelMarkerPress();
        if (click)
            warp->Click(float(at.x), float(at.y));
    }
    view.SetDragging(false, ViewInput());
    return true;
}

// Once the pointer has moved away from the press, the marker presses in both warps are dropped, so
// a drag never ends as a marker press.
void GameWarp::CancelFarPresses(const ZoWarpViewInput& input) {
    if (!view.MovedFromPress(input.pointer))
        return;
    ForBothWarps([](ZoWarp& warp) { warp.CancelMarkerPress(); });
}

void GameWarp::Update() {
    if (!started || !interaction)
        return;
    const ZoWarpViewInput input = ViewInput();
    view.Update(input);
    CancelFarPresses(input);
    const ZoQuaternion orientation = view.CameraOrientation();
    // Both warps get the same orientation before their updates, so the imported animation stays
    // aligned with the scene.
    ForBothWarps([&orientation](ZoWarp& warp) { warp.camera.SetOrientation(orientation); });
    if (imported)
        imported->Update();
    if (current)
        current->Update();
}

void GameWarp::Draw() {
    if (!started || !interaction)
        return;
    // The current scene is drawn first, so the imported warp appears over it.
    if (current)
        current->Draw();
    if (imported)
        imported->Draw();
}
