/*
 * Implements the window behaviour shared by every platform window. The layout keeps a fixed depth
 * of 100, and the camera gives a centred orthographic view. RecordMouseMove and RecordButton keep
 * the current and previous mouse state, plus a bounded queue of left-button changes that
 * TakeLeftButtonChanges empties.
 */
#include "platform/ZoMainWindowBase.h"

#include "render/ZoRenderer.h"

ZoMainWindowBase::ZoMainWindowBase() {
    ZoLayout::SetName("DuZereda Application");
}

ZoMainWindowBase::~ZoMainWindowBase() = default;

void ZoMainWindowBase::SetSize(const ZoVector3f32& v) {
    ZoLayout::SetSize(ZoVector3f32(v.x, v.y, 100.0f));
}

void ZoMainWindowBase::DrawOverlay() {
    ZoRenderer* renderer = ZoRenderer::Instance();
    camera.Apply();
    renderer->DisableZBuffer();
    overlayCallbacks.Call();
    renderer->EnableZBuffer();
    renderer->SetColor(1.0f, 1.0f, 1.0f, 1.0f);
    renderer->LoadIdentity();
}

void ZoMainWindowBase::ConfigureCamera(float w, float h) {
    camera.SetViewport(0, 0, uint32_t(int32_t(w)), uint32_t(int32_t(h)));
    // Top h/2 and bottom -h/2 make y point downwards: an 800 x 600 area spans x -400..400 and y
    // -300..300, with the origin at the centre.
    camera.SetOrthographic(-w / 2.0f, w / 2.0f, h / 2.0f, -h / 2.0f, -2048.0f, 2048.0f);
}

void ZoMainWindowBase::RecordMouseMove(int32_t x, int32_t y) {
    previousMousePosition = mousePosition;
    mousePosition = ZoPoint2i{x, y};
}

void ZoMainWindowBase::RecordButton(uint32_t button, bool down) {
    if (button == LEFT_BUTTON) {
        // Once 16 changes are queued, the oldest is dropped, so a window nobody reads keeps only
        // the latest ones.
        if (leftButtonChanges.size() == MAX_BUTTON_CHANGES)
            leftButtonChanges.erase(leftButtonChanges.begin());
        leftButtonChanges.push_back(ZoButtonChange{down, mousePosition});
    }
    previousMouseButtons = mouseButtons;
    if (down)
        mouseButtons |= button;
    else
        mouseButtons &= ~button;
}

std::vector<ZoButtonChange> ZoMainWindowBase::TakeLeftButtonChanges() {
    std::vector<ZoButtonChange> taken;
    // Swapping leaves the member empty, so each change is handed out exactly once.
    taken.swap(leftButtonChanges);
    return taken;
}
