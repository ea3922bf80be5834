#pragma once

#include "foundation/ZoSingleton.h"
#include "foundation/ZoString.h"
#include "render/ZoColor.h"
#include "render/ZoMatrix4x4.h"
#include "render/ZoOpenGLExtensions.h"
#include "render/ZoVector3f32.h"

class Zo3DTexture;

// Thin layer over the fixed-function OpenGL state machine: the default render
// state, the current matrix mode, whether texturing is on, and the drawing
// helpers that belong to no mesh. One instance, created on first use; every
// call needs the OpenGL context current on the calling (main) thread.
class ZoRenderer : public ZoSingleton<ZoRenderer> {
public:
    enum MatrixMode { PROJECTION = 0, MODELVIEW = 1, TEXTURE = 2 };

    // Once, after the context exists: default state, driver strings to the
    // log, framebuffer-object entry points.
    void Init();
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
    void EnableZBuffer();
    void DisableZBuffer();

    // Draws `texture` as one quad at the model-view origin: the whole picture
    // when sourceSize.x is 0, otherwise the sourceSize rectangle of the
    // picture starting at sourcePosition (texels). Texturing is off afterwards.
    void DrawTexture(Zo3DTexture* texture, const ZoVector3f32& sourcePosition,
                     const ZoVector3f32& sourceSize);

    ZoString VendorName() const;
    ZoString RendererName() const;

    bool textureEnabled = false;
    ZoOpenGLExtensions extensions;
    int matrixMode = MODELVIEW;
};
