/*
 * A sprite that draws a texture through the window's overlay list. SetPosition re-inserts its draw
 * callback with priority −z of its world position. Draw then sets up fresh projection and
 * model-view matrices and applies the GUI camera. Next it applies the sprite's placement: the
 * parent's world matrix, the rounded position, a rotation about rotationCenter and a scale about
 * the anchor. Finally it draws either one frame of an animation sheet or a region of the texture.
 */
#include "gui/ZoSprite.h"

#include "foundation/ZoLog.h"
#include "gui/ZoFrameSheet.h"
#include "gui/ZoGuiCamera.h"
#include "platform/ZoMainWindow.h"
#include "render/ZoCamera.h"
#include "render/ZoImg.h"
#include "render/ZoRenderer.h"
#include "render/ZoResourceManager.h"

#include <cmath>

// When set, it replaces GuiCamera() for every sprite's draw.
ZoCamera* ZoSprite::guiCamera = nullptr;

namespace {

ZoCallbackList0* Overlay() {
    return ZoMainWindow::HasInstance() ? &ZoMainWindow::Instance()->overlayCallbacks : nullptr;
}

float Round(float v) {
    // Rounds halves upwards: 2.5 becomes 3, −2.5 becomes −2.
    return std::floor(v + 0.5f);
}

} // namespace

ZoSprite::ZoSprite(ZoScreen* s) : drawCallback(this, &ZoSprite::Draw, 0.0f) {
    screen = s;
}

ZoSprite::~ZoSprite() {
    // `listed` becomes true only once SetPosition has put the callback in the overlay list.
    if (listed)
        if (ZoCallbackList0* overlay = Overlay())
            overlay->Remove(&drawCallback);
}

void ZoSprite::SetScreen(ZoScreen* s) {
    screen = s;
}

void ZoSprite::SetTexture(const ZoIntrusivePtr<Zo3DTexture>& made) {
    texture = made;
    // Visible is set even when `made` is null.
    visible = true;
    if (texture)
        SetSize({float(texture->width) - 2.0f * float(texture->marginX),
                 float(texture->height) - 2.0f * float(texture->marginY), 0});
}

bool ZoSprite::Load(const ZoString& path) {
    // Cleared first, so a failed load leaves no texture behind.
    texture = ZoIntrusivePtr<Zo3DTexture>();
    ZoPath name(path);
    name.Append(".3dtex");
    ZoResourceManager* manager = ZoResourceManager::Instance();
    // A prepared ".3dtex" resource is preferred over the plain image.
    if (manager->Contains(name)) {
        SetTexture(manager->GetResource<Zo3DTexture>(name));
        return bool(texture);
    }
    ZoIntrusivePtr<ZoImg> image = manager->GetResource<ZoImg>(ZoPath(path));
    if (!image) {
        Log("[ZoSprite::Load] Le fichier %s est introuvable.\n", path.CStr());
        return false;
    }
    // Otherwise a texture is built for the image path.
    SetTexture(Zo3DTexture::ForImage(ZoPath(path)));
    return bool(texture);
}

void ZoSprite::Unload() {
    texture = ZoIntrusivePtr<Zo3DTexture>();
    SetSize({0, 0, 0});
}

void ZoSprite::SetPosition(const ZoVector3f32& v) {
    Zo3DObject::SetPosition(v);
    ZoCallbackList0* overlay = Overlay();
    if (!overlay)
        return;
    // Removed before being re-added, so repeated moves neither duplicate the callback nor leave it
    // at a stale priority.
    overlay->Remove(&drawCallback);
    drawCallback.priority = -WorldPosition().z;
    overlay->AddSorted(&drawCallback);
    listed = true;
}

void ZoSprite::ApplyPlacement() {
    ZoRenderer* r = ZoRenderer::Instance();
    if (parent)
        r->MultiplyMatrix(parent->WorldTransformation());
    ZoVector3f32 p = Position();
    r->Translate(Round(p.x), Round(p.y), Round(p.z));
    if (rotationAngle != 0.0f) {
        // rotationCenter is a fraction of size: (0.5,0.5) on 64×32 turns about (32,16).
        ZoVector3f32 c = rotationCenter.Mul(size);
        r->Translate(Round(c.x), Round(c.y), 0);
        r->Rotate(rotationAngle, 0, 0, 1);
        r->Translate(Round(-c.x), Round(-c.y), 0);
    }
    if (scale.x != 1.0f || scale.y != 1.0f) {
        ZoVector3f32 a = anchor.Mul(size);
        // Unlike the position and rotation centre, the anchor offset is not rounded.
        r->Translate(a.x, a.y, 0);
        r->Scale(scale.x, scale.y, 1);
        r->Translate(-a.x, -a.y, 0);
    }
}

bool ZoSprite::Draw() {
    if (!texture || !visible)
        return false;
    // Advancing the animation may fire its end handler, hence the second check below.
    if (animated && playing)
        AdvanceTo(animationTimer.GetTimeFromStart());
    // A handler of the animation's end may have taken the picture away.
    if (!texture || !visible)
        return false;
    ZoRenderer* r = ZoRenderer::Instance();
    // Both matrices are pushed and reset here, then popped in reverse order at the end.
    r->SetMatrixMode(ZoRenderer::PROJECTION);
    r->PushMatrix();
    r->LoadIdentity();
    r->SetMatrixMode(ZoRenderer::MODELVIEW);
    r->PushMatrix();
    r->LoadIdentity();
    (guiCamera ? guiCamera : GuiCamera())->Apply();
    r->PushMatrix();
    ApplyPlacement();
    // The colour is stored as 0–255 channels; alpha is further multiplied by opacity.
    r->SetColor(color[0] / 255.0f, color[1] / 255.0f, color[2] / 255.0f,
                color[3] / 255.0f * opacity);
    ZoVector3f32 source{0, 0, 0}, region{0, 0, 0};
    // The frame-sheet path needs a non-zero frame count and frames per column.
    if (animated && framesPerColumn && frameCount) {
        int32_t x = 0, y = 0;
        ZoFrameSheet::SourceOf(DrawnFrame(), framesPerColumn, frameWidth, frameHeight, &x, &y);
        source = {float(x), float(y), 0};
        region = {float(frameWidth), float(frameHeight), 0};
    } else {
        source = {float(sourceOrigin.x), float(sourceOrigin.y), 0};
        // The plain region is the sprite size cut to whole pixels, starting at sourceOrigin.
        region = {std::trunc(size.x), std::trunc(size.y), 0};
    }
    r->DrawTexture(texture.Get(), source, region);
    // Reset to white so later draws are not tinted.
    r->SetColor(1, 1, 1, 1);
    r->PopMatrix();
    r->PopMatrix();
    r->SetMatrixMode(ZoRenderer::PROJECTION);
    r->PopMatrix();
    r->SetMatrixMode(ZoRenderer::MODELVIEW);
    // Answers false, like the layout's Draw, so the overlay list goes on to the callbacks after
    // it.
    return false;
}
