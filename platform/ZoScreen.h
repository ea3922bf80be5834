#pragma once

#include "foundation/ZoCallbackList.h"
#include "foundation/ZoSingleton.h"
#include "render/ZoColor.h"
#include "render/ZoVector3f32.h"

class ZoRenderer;

// The process-wide record of the drawing surface: its size (kept up to date
// by the main window), the renderer and the clear colour. Created on first
// use and never destroyed.
class ZoScreen : public ZoSingleton<ZoScreen> {
public:
    ZoScreen() = default;
    virtual ~ZoScreen() = default;

    void SetSize(const ZoVector3f32& v) { size = v; }
    const ZoVector3f32& Size() const { return size; }
    float Width() const { return size.x; }
    float Height() const { return size.y; }

    void SetRenderer(ZoRenderer* r) { renderer = r; }
    ZoRenderer* Renderer() const { return renderer; }

    // Channels in 0..1, each stored as the integer part of value x 255.
    // Values outside 0..1 are clamped first (a byte cannot hold them).
    void SetClearColor(float r, float g, float b, float a);
    const ZoColor& ClearColor() const { return clearColor; }

    ZoVector3f32 size;
    ZoRenderer* renderer = nullptr;
    ZoCallbackList0 callbacks;
    ZoColor clearColor{0, 0, 0, 255};
};
