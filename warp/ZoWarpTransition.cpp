/*
 * Runs the cross-fade between two warps. Begin updates the new warps, and when an old warp exists
 * it draws the old warps into a full-screen snapshot sprite. It then unloads the old warp's
 * textures and starts three animations over the same duration. `movement` scales and fades the
 * snapshot, while two curve animations drive SetMarkersOpacity on the old and new warps. The
 * transition ends either when `movement` reports it finished or when Finish is called. Both paths
 * go through End, which clears `running`, hides the snapshot and calls `onFinished`.
 */
#include "warp/ZoWarpTransition.h"
#include "platform/ZoInterfaceSpace.h"
#include "render/ZoRenderer.h"
#include "warp/ZoWarp.h"

namespace {

// Replaces the curve's samples with `samples`, in order.
void SetCurve(ZoCurve& curve, std::initializer_list<double> samples) {
    curve.Clear();
    for (double sample : samples)
        curve.PushBack(sample);
}

void ConfigureFade(ZoCurveAnim<ZoWarp, float>& fade, ZoWarp* warp,
                   std::initializer_list<float> samples, double milliseconds) {
    ZoArray<float> curve;
    for (float sample : samples)
        curve.PushBack(sample);
    // Stops any fade still running before it is reconfigured.
    fade.Stop();
    fade.SetCurve(curve);
    fade.SetTarget(warp, &ZoWarp::SetMarkersOpacity);
    fade.startValue = 0.0f;
    fade.endValue = 1.0f;
    fade.duration = float(milliseconds);
}

} // namespace

ZoWarpTransition::ZoWarpTransition() {
    movement.onFinished.Add(this, &ZoWarpTransition::OnMovementFinished, 0.0f);
}

void ZoWarpTransition::Begin(ZoWarp* previous, ZoWarp* previousImported, ZoWarp* current,
                             ZoWarp* currentImported, double milliseconds) {
    // The new warps are updated before anything is drawn, so their state is current when the
    // transition shows them.
    if (currentImported)
        currentImported->Update();
    if (current)
        current->Update();
    // With no old view there is nothing to snapshot, so End runs at once and `onFinished` fires
    // during Begin.
    if (!previous) {
        End();
        return;
    }
    TakeSnapshot(previous, previousImported);
    // Must come after TakeSnapshot, because drawing the old warp needs its textures.
    previous->UnloadTextures();
    StartAnimations(previous, current, milliseconds);
}

// The old view, drawn as it was, copied from the frame buffer into a
// texture that covers the whole interface space.
void ZoWarpTransition::TakeSnapshot(ZoWarp* previous, ZoWarp* previousImported) {
    ZoRenderer* renderer = ZoRenderer::Instance();
    const unsigned screen = ZoRenderer::COLOR_BUFFER | ZoRenderer::DEPTH_BUFFER;
    const ZoViewportRect area = renderer->Viewport();
    // Cleared before drawing so that only the old warps reach the texture, and cleared after so
    // the frame starts empty.
    renderer->Clear(screen);
    previous->Draw();
    if (previousImported)
        previousImported->Draw();
    ZoIntrusivePtr<Zo3DTexture> texture(new Zo3DTexture());
    renderer->CopyFrameToTexture(area, *texture);
    renderer->Clear(screen);
    snapshot.SetTexture(texture);
    snapshot.SetSize({kZoInterfaceWidth, kZoInterfaceHeight, 0});
    snapshot.SetScale({1, 1, 1});
    snapshot.SetOpacity(1.0f);
    snapshot.SetPosition({kZoInterfaceWidth / 2, kZoInterfaceHeight / 2, 0});
    snapshot.SetVisible(true);
}

void ZoWarpTransition::StartAnimations(ZoWarp* previous, ZoWarp* current, double milliseconds) {
    movement.Stop();
    // Every channel is reset first, so only the scale and opacity channels set below move the
    // snapshot.
    for (ZoMovement3::Channel& channel : movement.channels) {
        channel.curve.Clear();
        channel.endValue = 1.0f;
    }
    // From scale 1 and opacity 1: scale 2 after a third, 4 after two thirds,
    // opacity 1 for the first third and 0 after the second.
    SetCurve(movement.channels[ZO_MOVE_SCALE_XY].curve, {0, 1, 3, 3});
    SetCurve(movement.channels[ZO_MOVE_OPACITY].curve, {0, 0, -1, -1});
    movement.duration = milliseconds;
    movement.SetTarget(&snapshot); // plays
    running = true;
    ConfigureFade(oldMarkersFade, previous, {1, 1, 0, 0}, milliseconds);
    oldMarkersFade.Play();
    // Without a current warp, only the old markers fade.
    if (current) {
        ConfigureFade(newMarkersFade, current, {0, 0, 1, 1}, milliseconds);
        newMarkersFade.Play();
    }
}

bool ZoWarpTransition::OnMovementFinished() {
    End();
    return false;
}

void ZoWarpTransition::Finish() {
    // Without this check, a second Finish would call `onFinished` again.
    if (!running)
        return;
    movement.Stop();
    oldMarkersFade.Stop();
    newMarkersFade.Stop();
    End();
}

void ZoWarpTransition::End() {
    // `running` is cleared before the callbacks, so a handler sees IsRunning() as false and can
    // start another transition.
    running = false;
    snapshot.SetVisible(false);
    onFinished.Call();
}
