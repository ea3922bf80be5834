#include "render/ZoRenderer.h"

#include "foundation/ZoLog.h"
#include "render/Zo3DTexture.h"

#include <SDL2/SDL_opengl.h>

#include <cstdint>

namespace {

const char* GLText(GLenum name) {
    const GLubyte* text = glGetString(name);
    return text ? reinterpret_cast<const char*>(text) : "";
}

GLenum GLMatrixMode(int mode) {
    switch (mode) {
    case ZoRenderer::PROJECTION:
        return GL_PROJECTION;
    case ZoRenderer::TEXTURE:
        return GL_TEXTURE;
    default:
        return GL_MODELVIEW;
    }
}

// Texture-coordinate ratio that stays finite for a texture never loaded.
float Ratio(float value, uint32_t extent) {
    return extent ? value / static_cast<float>(extent) : 0.0f;
}

} // namespace

void ZoRenderer::Init() {
    glDisable(GL_CULL_FACE);
    glDisable(GL_LIGHTING);
    glDisable(GL_COLOR_MATERIAL);
    glShadeModel(GL_SMOOTH);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glClearDepth(1.0);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_DONT_CARE);
    SetClearColor(ZoColor(0, 0, 0, 255));
    Log("%s\n", GLText(GL_VENDOR));
    Log("%s\n", GLText(GL_RENDERER));
    Log("%s\n", GLText(GL_VERSION));
    Log("%s\n", GLText(GL_EXTENSIONS));
    extensions.LoadExtensions();
}

void ZoRenderer::ClearScreen() {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    SetMatrixMode(PROJECTION);
    glLoadIdentity();
    SetMatrixMode(MODELVIEW);
    glLoadIdentity();
}

void ZoRenderer::Clear(unsigned mask) {
    glClear(mask);
}

void ZoRenderer::SetClearColor(const ZoColor& color) {
    glClearColor(color.R(), color.G(), color.B(), color.A());
}

void ZoRenderer::SetMatrixMode(int mode) {
    matrixMode = mode;
    glMatrixMode(GLMatrixMode(mode));
}

void ZoRenderer::LoadIdentity() {
    glLoadIdentity();
}

void ZoRenderer::Translate(float x, float y, float z) {
    glTranslatef(x, y, z);
}

void ZoRenderer::Rotate(float degrees, float x, float y, float z) {
    glRotatef(degrees, x, y, z);
}

void ZoRenderer::Scale(float x, float y, float z) {
    glScalef(x, y, z);
}

void ZoRenderer::LoadMatrix(const ZoMatrix4x4& m) {
    glLoadMatrixf(m.Data());
}

void ZoRenderer::MultiplyMatrix(const ZoMatrix4x4& m) {
    glMultMatrixf(m.Data());
}

void ZoRenderer::PushMatrix() {
    glPushMatrix();
}

void ZoRenderer::PopMatrix() {
    glPopMatrix();
}

void ZoRenderer::SetColor(float r, float g, float b, float a) {
    glColor4f(r, g, b, a);
}

void ZoRenderer::SetOrthographic(float left, float right, float bottom, float top, float nearZ,
                                 float farZ) {
    SetMatrixMode(PROJECTION);
    glLoadIdentity();
    // glOrtho refuses a flat volume (GL_INVALID_VALUE) and would keep the
    // identity; the matrix builder leaves such an axis unscaled instead.
    glMultMatrixf(ZoMatrix4x4::Orthographic(left, right, bottom, top, nearZ, farZ).Data());
    SetMatrixMode(MODELVIEW);
    glLoadIdentity();
}

void ZoRenderer::LoadProjectionMatrix(const ZoMatrix4x4& m) {
    SetMatrixMode(PROJECTION);
    glLoadIdentity();
    glLoadMatrixf(m.Data());
    SetMatrixMode(MODELVIEW);
    glLoadIdentity();
}

void ZoRenderer::EnableTexture() {
    glEnable(GL_TEXTURE_2D);
    textureEnabled = true;
}

void ZoRenderer::DisableTexture() {
    glDisable(GL_TEXTURE_2D);
    textureEnabled = false;
}

void ZoRenderer::EnableZBuffer() {
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
}

void ZoRenderer::DisableZBuffer() {
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
}

void ZoRenderer::DrawTexture(Zo3DTexture* texture, const ZoVector3f32& sourcePosition,
                             const ZoVector3f32& sourceSize) {
    if (!texture)
        return;
    float w = static_cast<float>(texture->width);
    float h = static_cast<float>(texture->height);
    float u0 = 0, v0 = 0;
    if (sourceSize.x != 0.0f) {
        w = sourceSize.x;
        h = sourceSize.y;
        u0 = Ratio(sourcePosition.x, texture->texWidth);
        v0 = Ratio(sourcePosition.y, texture->texHeight);
    }
    const float u1 = u0 + Ratio(w, texture->texWidth);
    const float v1 = v0 + Ratio(h, texture->texHeight);

    const GLfloat positions[] = {0, 0, 0, w, 0, 0, w, h, 0, 0, h, 0};
    const GLfloat uvs[] = {u0, v0, u1, v0, u1, v1, u0, v1};
    const GLbyte normals[] = {0, 0, 127, 0, 0, 127, 0, 0, 127, 0, 0, 127};
    const GLushort indices[] = {0, 1, 3, 2};

    EnableTexture();
    texture->Bind();
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glEnableClientState(GL_NORMAL_ARRAY);
    glVertexPointer(3, GL_FLOAT, 0, positions);
    glTexCoordPointer(2, GL_FLOAT, 0, uvs);
    glNormalPointer(GL_BYTE, 0, normals);
    glDrawElements(GL_TRIANGLE_STRIP, 4, GL_UNSIGNED_SHORT, indices);
    glDisableClientState(GL_VERTEX_ARRAY);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glDisableClientState(GL_NORMAL_ARRAY);
    DisableTexture();
}

ZoString ZoRenderer::VendorName() const {
    return ZoString(GLText(GL_VENDOR));
}

ZoString ZoRenderer::RendererName() const {
    return ZoString(GLText(GL_RENDERER));
}
