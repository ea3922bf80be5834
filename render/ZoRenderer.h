#pragma once

#include "foundation/ZoSingleton.h"
#include "foundation/ZoString.h"
#include "render/ZoColor.h"
#include "render/ZoMatrix4x4.h"
#include "render/ZoOpenGLExtensions.h"
#include "render/ZoVector3f32.h"

#include <cstdint>

class Zo3DTexture;

// One indexed triangle strip: its client-side arrays and its texture.
// Positions are three floats per vertex, texture coordinates two; normals
// (three signed bytes), colours (four bytes, RGBA) and the texture may be
// absent.
struct ZoStripArrays {
    Zo3DTexture* texture = nullptr;
    const float* positions = nullptr;
    const float* texCoords = nullptr;
    const int8_t* normals = nullptr;
    const uint8_t* colors = nullptr;
    const uint16_t* indices = nullptr;
    uint32_t indexCount = 0;
};

// A rectangle of the window in pixels, origin at the bottom left.
struct ZoViewportRect {
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
};

// Thin layer over the fixed-function OpenGL state machine: the default render
// state, the current matrix mode, whether texturing is on, and the drawing
// helpers that belong to no mesh. One instance, created on first use; every
// call needs the OpenGL context current on the calling (main) thread.
class ZoRenderer : public ZoSingleton<ZoRenderer> {
public:
    enum MatrixMode { PROJECTION = 0, MODELVIEW = 1, TEXTURE = 2 };
    // Buffers of Clear(), combined with |; the values OpenGL gives them.
    enum ClearBuffer : unsigned { COLOR_BUFFER = 0x4000, DEPTH_BUFFER = 0x0100 };

    // Once, after the context exists: default state, driver strings to the
    // log, framebuffer-object entry points.
    void Init();
    // The default render state alone (no log, no extensions): no culling or
    // lighting, depth test with LEQUAL, alpha blending.
    void SetDefaultState();
    // Clears colour and depth and resets projection and model-view matrices
    // (model-view stays selected).
    void ClearScreen();
    void Clear(unsigned mask);
    void SetClearColor(const ZoColor& color);

    void SetMatrixMode(int mode);
    int MatrixModeNow() const { return matrixMode; }
    void LoadIdentity();
    void Translate(float x, float y, float z);
    void Rotate(float degrees, float x, float y, float z);
    void Scale(float x, float y, float z);
    void LoadMatrix(const ZoMatrix4x4& m);
    void MultiplyMatrix(const ZoMatrix4x4& m);
    void PushMatrix();
    void PopMatrix();
    void SetColor(float r, float g, float b, float a);

    // Projection = glOrtho(...) on the identity; model-view reset.
    void SetOrthographic(float left, float right, float bottom, float top, float nearZ, float farZ);
    // Projection = m; model-view reset.
    void LoadProjectionMatrix(const ZoMatrix4x4& m);

    void EnableTexture();
    void DisableTexture();
    bool TextureEnabled() const { return textureEnabled; }
    // Depth test and depth writes together.
    void EnableZBuffer();
    void DisableZBuffer();

    // Draws `texture` as one quad at the model-view origin: the whole picture
    // when sourceSize.x is 0, otherwise the sourceSize rectangle of the
    // picture starting at sourcePosition (texels). Texturing is off afterwards.
    void DrawTexture(Zo3DTexture* texture, const ZoVector3f32& sourcePosition,
                     const ZoVector3f32& sourceSize);

    // Draws the strip with the current colour and matrices, textured when it
    // has a texture; texturing and every client array it enables are off
    // again afterwards.
    void DrawIndexedStrip(const ZoStripArrays& strip);

    // The viewport now set.
    ZoViewportRect Viewport() const;
    // Makes `texture` an RGB texture of `area`'s size and copies that part of
    // the frame buffer into it. False for an empty area or a texture that
    // cannot be made.
    bool CopyFrameToTexture(const ZoViewportRect& area, Zo3DTexture& texture);

    ZoString VendorName() const;
    ZoString RendererName() const;

    bool textureEnabled = false;
    ZoOpenGLExtensions extensions;
    int matrixMode = MODELVIEW;
};
