#pragma once

#include "features/GameFeatures.h"
#include "foundation/ZoString.h"
#include "foundation/ZoTimer.h"
#include "game/ComicScreen.h"
#include "game/GameHealth.h"
#include "game/Notifier.h"
#include "game/SaveSections.h"
#include "gui/ZoLayout.h"
#include "gui/ZoSprite.h"
#include "media/ZoMusic.h"
#include "script/ZoLuaContext.h"
#include "script/ZoLuaGUI.h"
#include "script/ZoLuaScript.h"
#include "warp/ZoWarpTransition.h"
#include "warp/ZoWarpView.h"

#include <cstdint>
#include <memory>
#include <vector>

class Application;
class TiXmlDocument;
class ZoWarp;
struct lua_State;

// The scene controller: runs a game from the moment the player leaves the
// main menu. Owns the scene scripts' Lua state for the whole game, the warps
// on screen and the cache of loaded warps, the view, the in-game interface
// and the features the scripts drive; moves the player from scene to scene
// and turns warp events into script callbacks.
//
// Warps leave through the end-of-frame deletion queue: a scene change may be
// asked for from inside a warp's own click or animation callback.
class GameWarp {
public:
    // `host`: the application whose options, music, texts and transition
    // the game uses; may be null (a game without them, in tests).
    explicit GameWarp(Application* host = nullptr);
    ~GameWarp();
    Application* Host() const { return host; }
    GameWarp(const GameWarp&) = delete;
    GameWarp& operator=(const GameWarp&) = delete;

    // Start of a game: the game's screens go under `parent`, before
    // `before` (the transition, which must cover them); then the input
    // handlers, a fresh view and Lua state, interaction on.
    void Init(ZoLayout* parent, ZoLayout* before);
    // End of a game: saves when a scene is current, then releases everything
    // the game made, so that a new game starts afresh.
    void Shutdown();
    bool IsStarted() const { return started; }

    // The scene change. Asked for while another one is being made (from
    // OnWarpLeave or OnWarpEnter), it waits for that one to end; asked for
    // while a cross-fade runs, the cross-fade is finished first.
    void ChangeWarp(const ZoString& path, bool transition);
    // Per frame: view control and warp updates, then the warps' drawing.
    void Update();
    void Draw();
    // The window's new size for the cameras of the warps and the snapshot.
    void OnResize();

    // Writes the saved game `name` into the documents folder; nothing before
    // the first scene. Answers whether a file was written.
    bool Save(const ZoString& name);
    // A fresh script state with the game's functions, then the saved game
    // `name`, or a new game when there is none.
    bool Load(const ZoString& name);
    // Seconds of play of the whole game so far.
    double PlayedSeconds();

    void ImportAnimationWarp(const ZoString& name);
    void ShowPuzzle(int n);
    // The comic sequence `name` of `n` panels (see ComicScreen).
    void DisplayBD(const ZoString& name, int n, bool flag);
    void SetInteraction(bool on) { interaction = on; }
    bool Interaction() const { return interaction; }

    // The warp commands of the scripts reach the imported-animation warp
    // (when there is one) and then the current warp.
    template <typename Command> void ForBothWarps(Command command) {
        if (imported)
            command(*imported);
        if (current)
            command(*current);
    }
    // Script sprites 0 to 4.
    bool LoadSprite(int index, const ZoString& path, const ZoVector3f32& position);
    bool UnloadSprite(int index);
    bool SetFOV(float degrees);
    void Wait(double milliseconds);
    // Channel 1: a one-shot; channel -1: the ambient sound; others: nothing.
    void PlaySound(const ZoString& path, int channel);
    void StopSound(const ZoString& path);
    void SetHealthShown(bool on);
    // The window lost (true) or regained activation.
    void PauseAmbientSound(bool paused);
    // The portrait transition back to the main menu, then the end of the
    // game.
    void FinishGame();
    // The localised text `id` as a dialogue line with the voice
    // `voiceName` and the portrait `character`; nothing when the texts do
    // not hold `id`.
    void SpeakText(const ZoString& id, const ZoString& voiceName, int character);
    // The player leaves for the main menu: the game saves, then ends as
    // FinishGame ends it. Asked for again meanwhile, or while the planks
    // move, nothing happens.
    void ReturnToMainMenu();
    // The localised text named `id`, or null.
    const ZoString* LocalisedText(const ZoString& id) const;

    // The controller whose script state is `L`, or null.
    static GameWarp* Of(lua_State* L);

    ZoWarp* CurrentWarp() const { return current; }
    const ZoString& CurrentPath() const { return currentPath; }
    ZoWarp* ImportedWarp() const { return imported.get(); }
    bool TransitionRunning() const { return transition.IsRunning(); }
    size_t CachedWarpCount() const { return warpCache.size(); }
    ZoWarp* CachedWarp(size_t i) const { return warpCache[i].get(); }

    ZoLuaContext context;
    ZoLuaScript script;
    ZoWarpView view;
    ZoLuaGUI inGame;
    Notifier notifier;
    ComicScreen comics;
    GameHealth health;
    ZoMusic ambientSound;
    ZoString lastHitName;
    bool helpShown = false;
    ZoSprite scriptSprites[5];
    ZoTimer waitTimer;
    // Seconds played before the current run of the game, and the run's timer.
    double playedSeconds = 0.0;
    ZoTimer playTimer;
    uint32_t breakerState = 0;
    GameFeatures features;
    // The features' sections of the saved game, in the file's order.
    SaveSections saveSections;

private:
    struct PendingChange {
        bool waiting = false;
        ZoString path;
        bool transition = true;
    };

    void WireInterface();
    void UnwireInterface();
    void RegisterInput();
    void UnregisterInput();
    bool CoveredByAScreen() const;
    bool OnPointerDown(uint32_t index);
    bool OnPointerUp(uint32_t index);
    ZoWarpViewInput ViewInput() const;
    void CancelFarPresses(const ZoWarpViewInput& input);
    bool OnHelp();
    bool OnInventory();
    bool OnMainMenu();
    bool OnArrowDown();
    bool OnArrowUp();
    bool OnVideoBackground();
    bool OnSkipVideo();
    bool OnWaitFinished();
    bool OnHealthChanged(float value);
    bool OnComicsFinished();
    bool OnPortraitCovered();
    bool OnPlanksOpened();
    void StartFinishing();
    void ForgetFinishing();
    void LoadDialogues();
    void UnloadDialogues();
    bool OnDialogFinished(const ZoString& id);
    bool OnAnswered(const ZoString& id);
    bool MarkersShown() const;
    void RegisterSaveSections();
    bool Believable(const TiXmlDocument& document, const ZoString& path);
    ZoString Restore(TiXmlDocument& document);
    void RestoreMusic(const char* path);

    void MakeSceneChange(const ZoString& path, bool transition);
    void LeaveScene();
    ZoWarp* TakeWarp(const ZoPath& path);
    std::unique_ptr<ZoWarp> NewWarp() const;
    void EnterScene(const ZoPath& path);
    void ClearCallbackGlobals();
    bool OnTransitionFinished();
    void RetirePreviousWarps();
    static void ResetWarp(ZoWarp& warp);
    void PruneCache();
    // Has the pictures of the scenes the exits lead to decoded in the
    // background, loading their files into the cache when needed.
    void PrefetchNeighbours();
    void AttachHandlers(ZoWarp& warp, bool hits);
    void DetachHandlers(ZoWarp& warp);
    bool OnWarpHit(const ZoString& name);
    bool OnAnimationFinished(const ZoString& name);
    void DropImportedWarp(std::unique_ptr<ZoWarp>& warp);
    void PrepareSnapshot();
    void CreateScriptState();
    void StopGameTimers();
    void ReleaseWarps();

    Application* host;
    bool started = false;
    bool interaction = false;
    bool finishing = false;
    bool changing = false;
    PendingChange pending;
    ZoWarp* current = nullptr;
    ZoString currentPath;
    ZoWarp* previous = nullptr;
    std::unique_ptr<ZoWarp> imported;
    std::unique_ptr<ZoWarp> previousImported;
    // Every loaded warp, in load order; `current` and `previous` point into it.
    std::vector<std::unique_ptr<ZoWarp>> warpCache;
    ZoWarpTransition transition;
    // The layer of the game's screens, inside `interfaceParent`.
    ZoLayout screens;
    ZoLayout* interfaceParent = nullptr;
};
