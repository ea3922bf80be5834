// Per-frame work of a warp: frustum, picture streaming, animation stepping
// and drawing.
#include "render/ZoRenderer.h"
#include "warp/ZoWarp.h"

void ZoWarp::Update() {
    if (!active || !file.IsOpen())
        return;
    frustum = ZoFrustum(camera);
    if (!PanoramaResident())
        blockLoader.LoadAll(file, header.format, blocks);
    finishedNames.Clear();
    entries.Update(file, resolvedPath, header.format, frustum, finishedNames);
    // Reported after the loop: a handler may change the scene and delete
    // this warp, so nothing of it is touched once one has run.
    const ZoArray<ZoString> finished = finishedNames;
    for (const ZoString& name : finished)
        if (!CallAndSurvive(finishedList, name))
            return;
}

bool ZoWarp::PanoramaResident() const {
    for (const ZoWarpBloc& block : blocks)
        if (!block.HasTexture() && !block.unreadable)
            return false;
    return true;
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
    // Blocks are drawn in order, later ones over earlier ones.
    renderer->DisableZBuffer();
    if (panoramaShown)
        for (ZoWarpBloc& block : blocks)
            block.Draw();
    entries.DrawShown(frustum);
    renderer->SetColor(1.0f, 1.0f, 1.0f, 1.0f);
    renderer->EnableZBuffer();
    renderer->SetMatrixMode(ZoRenderer::PROJECTION);
    renderer->PopMatrix();
    renderer->SetMatrixMode(ZoRenderer::MODELVIEW);
    renderer->PopMatrix();
    DrawMarkers();
}
