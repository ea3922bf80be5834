#pragma once
#include "foundation/ZoCallbackList.h"
#include "gui/ZoCurveAnim.h"
#include "gui/ZoMovement3.h"
#include "gui/ZoSprite.h"

class ZoWarp;

// The cross-fade of a scene change: a snapshot of the old view, shown over
// the new one, zooms towards the viewer and fades out while the old
// markers fade out and the new ones in. `onFinished` runs at the end (at
// once when there is no old view); the scene controller then retires the
// old warps.
class ZoWarpTransition {
public:
    ZoWarpTransition();
    ZoWarpTransition(const ZoWarpTransition&) = delete;
    ZoWarpTransition& operator=(const ZoWarpTransition&) = delete;

    // Updates the new warps once, then (when there is an old warp) draws
    // the old ones into the snapshot, releases the old warp's textures and
    // starts the animations over `milliseconds`. Imported warps may be null.
    void Begin(ZoWarp* previous, ZoWarp* previousImported, ZoWarp* current, ZoWarp* currentImported,
               double milliseconds);
    bool IsRunning() const { return running; }
    // Ends a running transition at once (onFinished runs); nothing when
    // none runs.
    void Finish();

    ZoSprite snapshot;
    ZoMovement3 movement;
    ZoCurveAnim<ZoWarp, float> oldMarkersFade;
    ZoCurveAnim<ZoWarp, float> newMarkersFade;
    ZoCallbackList0 onFinished;

private:
    void TakeSnapshot(ZoWarp* previous, ZoWarp* previousImported);
    void StartAnimations(ZoWarp* previous, ZoWarp* current, double milliseconds);
    bool OnMovementFinished();
    void End();
    bool running = false;
};
