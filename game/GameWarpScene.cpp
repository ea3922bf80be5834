// Scene changes: leaving a scene, taking the next warp from the cache or
// loading it, running its script, the cross-fade and the cache pruning.
#include "game/GameWarp.h"

#include "foundation/ZoDeleteLater.h"
#include "foundation/ZoLog.h"
#include "platform/ZoMainWindow.h"
#include "warp/ZoSceneWarp.h"
#include "warp/ZoWarp.h"

namespace {

// A change with a transition cross-fades for one second; one without passes 0 to the transition.
const double kTransitionMilliseconds = 1000.0;
// Scene scripts that change scene from every OnWarpEnter would otherwise
// bounce for ever.
const int kMaxChainedChanges = 16;
// The callbacks a scene does not inherit from the previous one.
const char* const kSceneCallbacks[] = {"OnWarpEnter",      "OnWarpLeave",         "OnWarpObjectHit",
                                       "OnMovieFinished",  "OnAnimationFinished", "OnWaitFinished",
                                       "OnDialogFinished", "OnDocumentClosed",    "OnPuzzleWon"};

// A warp's viewport: the whole window.
void FitToWindow(ZoWarp& warp) {
    // Absolute values, truncated to whole pixels.
    const ZoVector3f32 size = ZoMainWindow::Instance()->SizeProperty();
    warp.SetViewportSize(uint32_t(std::abs(size.x)), uint32_t(std::abs(size.y)));
}

// Returns a copy with its extension replaced; EnterScene uses it to find the scene's "xml"
// description and "lua" script.
ZoPath WithExtension(const ZoPath& path, const char* extension) {
    ZoPath changed(path);
    changed.SetExtension(extension);
    return changed;
}

} // namespace

// A call made while a change runs, from OnWarpEnter for example, only records its request. A later
// call overwrites an earlier one, so only the last is kept.
void GameWarp::ChangeWarp(const ZoString& path, bool withTransition) {
    if (!started)
        return;
    if (changing) {
        pending.waiting = true;
        pending.path = path;
        pending.transition = withTransition;
        return;
    }
    changing = true;
    MakeSceneChange(path, withTransition);
    // If A's OnWarpEnter asks for B and B's asks for C, the loop enters B with chained 0 and C
    // with chained 1.
    for (int chained = 0; pending.waiting; ++chained) {
        const PendingChange next = pending;
        pending = PendingChange();
        if (chained == kMaxChainedChanges) {
            Log("[GameWarp::ChangeWarp] too many scene changes in a row; %s is not entered\n",
                next.path.CStr());
            break;
        }
        // A scene script may have ended the game during the previous change. Its request is then
        // dropped, but pending is still emptied.
        if (started)
            MakeSceneChange(next.path, next.transition);
    }
    changing = false;
}

void GameWarp::MakeSceneChange(const ZoString& pathText, bool withTransition) {
    // A cross-fade still running ends now: its old warps retire first.
    if (transition.IsRunning())
        transition.Finish();
    const ZoPath path(pathText);
    // LeaveScene runs the old scene's OnWarpLeave and saves before current moves on, so the save
    // names the scene being left.
    LeaveScene();
    if (!started)
        return; // OnWarpLeave ended the game
    // The old warps are kept alive for the cross-fade; after the move, imported is empty for the
    // new scene.
    previous = current;
    previousImported = std::move(imported);
    current = TakeWarp(path);
    currentPath = path;
    // TakeWarp returned the cached warp itself, so there is no old warp to fade from.
    if (current == previous) {
        ResetWarp(*current); // the same scene entered again starts afresh
        previous = nullptr;
    }
    current->SetActive(true);
    helpShown = false;
    current->SetMarkersShown(MarkersShown());
    // Only animation callbacks are attached now; object hits wait for OnTransitionFinished.
    AttachHandlers(*current, false);
    // This must come before EnterScene, because the new script defines the callbacks afresh.
    ClearCallbackGlobals();
    EnterScene(path);
    // OnWarpEnter may have ended the game, and then no transition begins.
    if (!started || !current)
        return;
    transition.Begin(previous, previousImported.get(), current, imported.get(),
                     withTransition ? kTransitionMilliseconds : 0.0);
}

void GameWarp::LeaveScene() {
    if (!current)
        return;
    // The leave callback may end the game or clear current, which is checked again below.
    script.Execute("OnWarpLeave");
    if (!started || !current)
        return;
    DetachHandlers(*current);
    if (imported)
        DetachHandlers(*imported);
    // Every scene change writes "save.xml".
    Save("save.xml");
    ambientSound.Stop();
}

// A linear search by path. A miss loads a new warp and keeps it in the cache.
ZoWarp* GameWarp::TakeWarp(const ZoPath& path) {
    for (const std::unique_ptr<ZoWarp>& warp : warpCache)
        if (warp->path == path)
            return warp.get();
    std::unique_ptr<ZoWarp> warp = NewWarp();
    // A warp whose file is missing stays empty and is used all the same.
    warp->Load(path);
    warpCache.push_back(std::move(warp));
    return warpCache.back().get();
}

// New warps cover the window and face the way the view does, so a scene change keeps the camera's
// orientation.
std::unique_ptr<ZoWarp> GameWarp::NewWarp() const {
    auto warp = std::make_unique<ZoWarp>();
    FitToWindow(*warp);
    warp->camera.SetOrientation(view.CameraOrientation());
    return warp;
}

void GameWarp::OnResize() {
    for (const std::unique_ptr<ZoWarp>& warp : warpCache)
        FitToWindow(*warp);
    if (imported)
        FitToWindow(*imported);
}

void GameWarp::ClearCallbackGlobals() {
    for (const char* name : kSceneCallbacks)
        context.SetGlobal(name, nullptr);
    Log("Remove globals condition ");
}

// The description comes first, then the script body runs, then OnWarpEnter, with warpName already
// set.
void GameWarp::EnterScene(const ZoPath& path) {
    ZoSceneWarp().Load(current, WithExtension(path, "xml"));
    script.Load(WithExtension(path, "lua"));
    context.SetGlobal("warpName", path);
    script.Execute();
    script.Execute("OnWarpEnter");
}

// Object hits are attached only once the fade ends. Pruning comes before the prefetch, so the
// prefetch refills the cache with the new scene's neighbours.
bool GameWarp::OnTransitionFinished() {
    RetirePreviousWarps();
    if (current)
        AttachHandlers(*current, true);
    PruneCache();
    PrefetchNeighbours();
    return false;
}

void GameWarp::RetirePreviousWarps() {
    // The old warp is reset only when it differs from the scene now shown.
    if (previous && previous != current) {
        previous->SetActive(false);
        ResetWarp(*previous);
    }
    previous = nullptr;
    if (previousImported)
        DropImportedWarp(previousImported);
}

void GameWarp::ResetWarp(ZoWarp& warp) {
    warp.Reset();
}

// Keeps the current scene and the scenes its exits lead to.
void GameWarp::PruneCache() {
    if (!current)
        return;
    // Besides current and previous, a warp stays if the current scene links to its path.
    auto keep = [this](const ZoWarp& warp) {
        if (&warp == current || &warp == previous)
            return true;
        for (const ZoPath& linked : current->LinkedWarps())
            if (linked == warp.path)
                return true;
        return false;
    };
    std::vector<std::unique_ptr<ZoWarp>> kept;
    for (std::unique_ptr<ZoWarp>& warp : warpCache) {
        if (keep(*warp)) {
            kept.push_back(std::move(warp));
            continue;
        }
        // A dropped warp is detached, deactivated, marked abandoned and its prefetch cancelled. It
        // is then handed to DeleteLater instead of being destroyed here.
        DetachHandlers(*warp);
        warp->SetActive(false);
        warp->abandoned = true;
        warp->CancelPrefetch();
        DeleteLater(warp.release());
    }
    warpCache = std::move(kept);
}

void GameWarp::AttachHandlers(ZoWarp& warp, bool hits) {
    // Detaching first means calling this again never registers a handler twice.
    DetachHandlers(warp);
    warp.animationFinishedCallbacks.Add(this, &GameWarp::OnAnimationFinished, 0.0f);
    if (hits)
        warp.hitCallbacks.Add(this, &GameWarp::OnWarpHit, 0.0f);
}

void GameWarp::DetachHandlers(ZoWarp& warp) {
    warp.animationFinishedCallbacks.Remove(this, &GameWarp::OnAnimationFinished);
    warp.hitCallbacks.Remove(this, &GameWarp::OnWarpHit);
}

bool GameWarp::OnWarpHit(const ZoString& name) {
    lastHitName = name;
    script.Execute("OnWarpObjectHit", ZoVariant(name));
    return false;
}

bool GameWarp::OnAnimationFinished(const ZoString& name) {
    script.Execute("OnAnimationFinished", ZoVariant(name));
    return false;
}

void GameWarp::DropImportedWarp(std::unique_ptr<ZoWarp>& warp) {
    DetachHandlers(*warp);
    warp->SetActive(false);
    DeleteLater(warp.release());
}

// Only one imported warp exists at a time, and a new import drops the old one. The name gets ".wp"
// for the warp and ".xml" for its description; its panorama is hidden.
void GameWarp::ImportAnimationWarp(const ZoString& name) {
    if (!started)
        return;
    if (imported)
        DropImportedWarp(imported);
    imported = NewWarp();
    ZoPath path(name);
    path.Append(".wp");
    imported->Load(path);
    imported->SetActive(true);
    imported->panoramaShown = false;
    imported->SetMarkersShown(MarkersShown());
    AttachHandlers(*imported, false);
    ZoPath description(name);
    description.Append(".xml");
    ZoSceneWarp().Load(imported.get(), description);
}
