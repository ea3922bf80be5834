/*
 * Keeps one orthographic camera for the interface, built lazily in a function-local static and
 * reset over the window by FitGuiCamera.
 */
#include "gui/ZoGuiCamera.h"

#include "platform/ZoInterfaceSpace.h"
#include "render/ZoCamera.h"

ZoCamera* GuiCamera() {
    // The lambda runs once, on the first call.
    static ZoCamera* camera = [] {
        ZoCamera* made = new ZoCamera();
        made->SetProjectionType(ZoCamera::ORTHOGRAPHIC);
        made->SetOrthographic(0, kZoInterfaceWidth, 0, kZoInterfaceHeight, -2048, 2048);
        return made;
    }();
    return camera;
}

void FitGuiCamera(float windowWidth, float windowHeight) {
    ZoCamera* camera = GuiCamera();
    // Window size truncated to whole pixels; the projection stays in interface units, so the
    // interface stretches over the window.
    camera->SetViewport(0, 0, uint32_t(windowWidth), uint32_t(windowHeight));
    camera->SetProjectionType(ZoCamera::ORTHOGRAPHIC);
    camera->SetOrthographic(0, kZoInterfaceWidth, 0, kZoInterfaceHeight, -2048, 2048);
    camera->SetOrientation(ZoQuaternion());
    camera->SetPosition({0, 0, 0});
}
