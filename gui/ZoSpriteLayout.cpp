/*
 * Draws a texture on a unit quad that the layout's world matrix stretches over its rectangle. A
 * texture comes either from a file through the shared cache or from an image that is registered in
 * the resource manager, and both paths end in TakeTexture, which sets the mesh texture, the aspect
 * ratio and, for a Pixel layout still at 1 x 1, the size. UpdateMesh rebuilds the corners, texture
 * coordinates and vertex colours after each change; Draw renders the quad and then hands over to
 * the layout's own drawing.
 */
#include "gui/ZoSpriteLayout.h"

#include "foundation/ZoLog.h"
#include "render/ZoImg.h"
#include "render/ZoRenderer.h"
#include "render/ZoResourceManager.h"

#include <cmath>

ZoSpriteLayout::ZoSpriteLayout() {
    pictureMesh.SetConf(4, 4, ZoMesh::TRIANGLE_STRIP);
    // The order top-left, top-right, bottom-left, bottom-right (corners set in UpdateMesh) lets
    // the two strip triangles cover the quad.
    const uint16_t strip[4] = {0, 1, 3, 2};
    for (uint32_t i = 0; i < 4; ++i) {
        pictureMesh.SetIndex(i, strip[i]);
        pictureMesh.SetNormal(i, {0, 0, 1});
    }
    // The quad gets corners and colours before any picture is loaded.
    UpdateMesh();
}

ZoSpriteLayout::~ZoSpriteLayout() = default;

void ZoSpriteLayout::LoadFromImg(ZoImg* image) {
    if (!image)
        return;
    ZoIntrusivePtr<Zo3DTexture> made(new Zo3DTexture());
    made->LoadFromImg(image);
    ZoResourceManager::Instance()->Add(made.Get());
    TakeTexture(made);
}

bool ZoSpriteLayout::load(const ZoString& path) {
    ZoIntrusivePtr<Zo3DTexture> loaded = Zo3DTexture::ForImage(ZoPath(path));
    if (!loaded) {
        Log("[ZoSpriteLayout::load] Le fichier %s est introuvable.\n", path.CStr());
        Unload();
        return false;
    }
    TakeTexture(loaded);
    return true;
}

void ZoSpriteLayout::TakeTexture(const ZoIntrusivePtr<Zo3DTexture>& loaded) {
    texture = loaded;
    pictureMesh.SetTexture(texture.Get());
    float w = float(texture->width);
    float h = float(texture->height);
    // A zero-height picture leaves the ratio unchanged rather than divide by zero.
    if (h > 0.0f)
        SetRatio(w / h);
    ZoVector3f32 wanted = SizeProperty();
    // A size of 1 x 1 counts as the default. Example: a 64 x 32 picture gives ratio 2 and size 64
    // x 32 on such a layout; any other size is kept.
    if (sizeType == PIXEL && wanted.x == 1.0f && wanted.y == 1.0f)
        SetSize({w, h, 1.0f});
    MarkDirty();
    UpdateMesh();
}

void ZoSpriteLayout::Unload() {
    pictureMesh.SetTexture(nullptr);
    texture.Reset();
    UpdateMesh();
}

void ZoSpriteLayout::UpdateFromImg(ZoImg* image) {
    if (texture && image)
        texture->UpdateFromImg(image);
}

void ZoSpriteLayout::SetCropTop(float f) {
    cropTop = f;
    UpdateMesh();
}

void ZoSpriteLayout::UpdateMesh() {
    ZoLayout::UpdateMesh();
    float u = texture ? texture->UsedU() : 0.0f;
    float v = texture ? texture->UsedV() : 0.0f;
    // The bottom corners stop short of the full v range. Example: v 1 and cropTop 0.25 give 0.75,
    // so a quarter of the range is dropped and the rest is stretched over the whole quad.
    float top = v - v * cropTop;
    pictureMesh.SetVertex(0, -0.5f, 0.5f, 0.0f);
    pictureMesh.SetUV(0, 0.0f, 0.0f);
    pictureMesh.SetVertex(1, 0.5f, 0.5f, 0.0f);
    pictureMesh.SetUV(1, u, 0.0f);
    pictureMesh.SetVertex(2, 0.5f, -0.5f, 0.0f);
    pictureMesh.SetUV(2, u, top);
    pictureMesh.SetVertex(3, -0.5f, -0.5f, 0.0f);
    pictureMesh.SetUV(3, 0.0f, top);
    ApplyVertexColors();
}

void ZoSpriteLayout::ApplyVertexColors() {
    ZoColor world = WorldColor();
    for (uint32_t i = 0; i < 4; ++i)
        pictureMesh.SetColor(i, world);
}

void ZoSpriteLayout::SetColor(const ZoColor& c) {
    Zo3DObject2::SetColor(c);
    ApplyVertexColors();
}

bool ZoSpriteLayout::WorldColorChanged() {
    ZoLayout::WorldColorChanged();
    // Setting the layout's own colour again pushes the new world colour into the vertex colours.
    SetColor(Color());
    return false;
}

bool ZoSpriteLayout::Draw() {
    // A hidden layout or a hidden ancestor returns before the base Draw, so the layout's children
    // are skipped too.
    if (!Visible() || !WorldVisible())
        return false;
    UpdateLayout();
    ZoRenderer* renderer = ZoRenderer::Instance();
    renderer->PushMatrix();
    ZoMatrix4x4 m = worldMatrix;
    if (sizeType == PIXEL) {
        // Whole pixels keep a picture drawn at its own size sharp.
        m.m[12] = std::trunc(m.m[12]);
        m.m[13] = std::trunc(m.m[13]);
    }
    renderer->LoadMatrix(m);
    // Without a texture only the quad is skipped; the base layout still draws.
    if (texture)
        pictureMesh.Render();
    renderer->PopMatrix();
    return ZoLayout::Draw();
}
