// Per-frame work of a warp: frustum, picture streaming, animation stepping
// and drawing.
#include "render/ZoRenderer.h"
#include "warp/ZoWarp.h"
#include <SDL2/SDL_opengl.h>
#include <cmath>

namespace {
// Row `r` of a column-major matrix.
void Row(const ZoMatrix4x4& m, int r, float out[4]) {
    for (int c = 0; c < 4; ++c)
        out[c] = m.At(r, c);
}

bool TriangleOutside(const float planes[6][4], const ZoVector3f32& a, const ZoVector3f32& b,
                     const ZoVector3f32& c) {
    for (int i = 0; i < 6; ++i) {
        const float* p = planes[i];
        auto side = [p](const ZoVector3f32& v) {
            return p[0] * v.x + p[1] * v.y + p[2] * v.z + p[3];
        };
        if (side(a) < 0.0f && side(b) < 0.0f && side(c) < 0.0f)
            return true;
    }
    return false;
}
} // namespace

void ZoWarp::ComputeFrustumPlanes() {
    const ZoMatrix4x4 clip = camera.ScreenProjectionMatrix() * camera.ViewMatrix();
    float rows[4][4];
    for (int r = 0; r < 4; ++r)
        Row(clip, r, rows[r]);
    // left, right, bottom, top, near, far
    for (int i = 0; i < 6; ++i) {
        const float sign = (i % 2 == 0) ? 1.0f : -1.0f;
        const float* axis = rows[i / 2];
        float* plane = frustum[i];
        for (int c = 0; c < 4; ++c)
            plane[c] = rows[3][c] + sign * axis[c];
        const float length =
            std::sqrt(plane[0] * plane[0] + plane[1] * plane[1] + plane[2] * plane[2]);
        if (length > 0.0f)
            for (int c = 0; c < 4; ++c)
                plane[c] /= length;
    }
}

bool ZoWarp::InFrustum(const ZoWarpBloc& block) const {
    const ZoVector3f32* v = block.vertices;
    return !TriangleOutside(frustum, v[0], v[1], v[2]) ||
           !TriangleOutside(frustum, v[0], v[2], v[3]);
}

bool ZoWarp::StepAnimation(AnimData& entry, double elapsedSeconds) {
    if (entry.loops == 0 || entry.frameCount <= 1 || entry.endFrame <= entry.firstFrame)
        return false;
    const uint64_t span = entry.endFrame - entry.firstFrame;
    const double counted = std::trunc(elapsedSeconds * entry.fps);
    const uint64_t frames = counted > 0.0 && counted < 1e15 ? uint64_t(counted) : 0;
    uint64_t position = entry.firstFrame + frames;
    bool finished = false;
    if (entry.loops > 0 && frames / span >= uint64_t(entry.loops)) {
        entry.loops = 0;
        position = entry.endFrame - 1;
        finished = true;
    }
    entry.currentFrame = uint32_t(entry.firstFrame + (position - entry.firstFrame) % span);
    return finished;
}

void ZoWarp::LoadVisibleBlocks(FrameData& frame) {
    for (ZoWarpBloc& block : frame.blocks)
        if (!block.HasTexture() && InFrustum(block))
            block.LoadTexture(file, format);
}

void ZoWarp::UpdateEntry(AnimData& entry) {
    const uint32_t before = entry.currentFrame;
    const bool finished = StepAnimation(entry, entry.timer.GetTimeFromStartAsDouble() / 1000000.0);
    if (finished)
        finishedNames.PushBack(entry.name);
    if (entry.currentFrame != before && before < entry.frames.Count())
        for (ZoWarpBloc& block : entry.frames[before].blocks)
            block.UnloadTexture();
    if (entry.currentFrame < entry.frames.Count())
        LoadVisibleBlocks(entry.frames[entry.currentFrame]);
}

void ZoWarp::Update() {
    if (!active || !file.IsOpen())
        return;
    ComputeFrustumPlanes();
    for (ZoWarpBloc& block : blocks)
        if (!block.HasTexture())
            block.LoadTexture(file, format);
    finishedNames.Clear();
    for (uint32_t i = 0; i < animations.Count(); ++i)
        UpdateEntry(*animations[i]);
    // Reported after the loop: a handler may change the scene and delete
    // this warp, so nothing of it is touched once one has run.
    const ZoArray<ZoString> finished = finishedNames;
    for (const ZoString& name : finished)
        if (!CallAndSurvive(finishedList, name))
            return;
}

void ZoWarp::Draw() {
    if (!active || scale.x == 0.0f || scale.y == 0.0f || scale.z == 0.0f || color.a == 0)
        return;
    ZoRenderer* renderer = ZoRenderer::Instance();
    renderer->SetMatrixMode(ZoRenderer::PROJECTION);
    renderer->PushMatrix();
    renderer->SetMatrixMode(ZoRenderer::MODELVIEW);
    renderer->PushMatrix();
    camera.Apply();
    renderer->DisableZBuffer();
    glDepthMask(GL_FALSE);
    if (panoramaShown)
        for (ZoWarpBloc& block : blocks)
            block.Draw();
    for (AnimData* entry : activeAnimations) {
        if (entry->currentFrame >= entry->frames.Count())
            continue;
        for (ZoWarpBloc& block : entry->frames[entry->currentFrame].blocks)
            if (InFrustum(block))
                block.Draw();
    }
    renderer->SetColor(1.0f, 1.0f, 1.0f, 1.0f);
    glDepthMask(GL_TRUE);
    renderer->EnableZBuffer();
    renderer->SetMatrixMode(ZoRenderer::PROJECTION);
    renderer->PopMatrix();
    renderer->SetMatrixMode(ZoRenderer::MODELVIEW);
    renderer->PopMatrix();
    DrawMarkers();
}
