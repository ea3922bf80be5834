/*
 * Wraps fixed-function OpenGL calls behind ZoRenderer: state setup, matrix stacks, textured
 * indexed strips and frame-to-texture copies. Every call acts on the current GL context, so Init
 * must run after one exists; it sets the default state, logs the driver strings and loads the
 * extension entry points. SetOrthographic, LoadProjectionMatrix and ClearScreen leave MODELVIEW
 * current with the identity loaded.
 */
#include "render/ZoRenderer.h"

#include "foundation/ZoLog.h"
#include "render/Zo3DTexture.h"
#include "render/ZoImg.h"

#include <SDL2/SDL_opengl.h>

#include <cstdint>

// Clear passes its mask straight to glClear, which is right only while these constants equal the
// GL bits.
static_assert(ZoRenderer::COLOR_BUFFER == GL_COLOR_BUFFER_BIT, "colour buffer bit");
static_assert(ZoRenderer::DEPTH_BUFFER == GL_DEPTH_BUFFER_BIT, "depth buffer bit");

namespace {

const char* GLText(GLenum name) {
    // glGetString gives null when there is no current context or on error; returning empty text
    // keeps null away from Log and ZoString.
    const GLubyte* text = glGetString(name);
    return text ? reinterpret_cast<const char*>(text) : "";
}

GLenum GLMatrixMode(int mode) {
    switch (mode) {
    case ZoRenderer::PROJECTION:
        return GL_PROJECTION;
    case ZoRenderer::TEXTURE:
        return GL_TEXTURE;
    // Any mode other than PROJECTION and TEXTURE selects the modelview stack.
    default:
        return GL_MODELVIEW;
    }
}

// Texture-coordinate ratio that stays finite for a texture never loaded.
float Ratio(float value, uint32_t extent) {
    // For example, 100 pixels in a texture 128 wide gives 0.78125.
    return extent ? value / static_cast<float>(extent) : 0.0f;
}

} // namespace

void ZoRenderer::Init() {
    SetDefaultState();
    Log("%s\n", GLText(GL_VENDOR));
    Log("%s\n", GLText(GL_RENDERER));
    Log("%s\n", GLText(GL_VERSION));
    Log("%s\n", GLText(GL_EXTENSIONS));
    // The result is not checked; the renderer runs on without framebuffer objects.
    extensions.LoadExtensions();
}

void ZoRenderer::SetDefaultState() {
    glDisable(GL_CULL_FACE);
    glDisable(GL_LIGHTING);
    glDisable(GL_COLOR_MATERIAL);
    glShadeModel(GL_SMOOTH);
    glEnable(GL_DEPTH_TEST);
    // LEQUAL with a clear depth of 1.0 lets a fragment pass at the far plane, or at the same depth
    // as one already drawn.
    glDepthFunc(GL_LEQUAL);
    glClearDepth(1.0);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_DONT_CARE);
    SetClearColor(ZoColor(0, 0, 0, 255));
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
    // Any modelview transform set before this call is discarded.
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
    // Depth writes are switched together with the test, so a disabled z-buffer neither rejects
    // fragments nor records their depth.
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
    // A zero source width means the whole texture: the size comes from the picture and u, v start
    // at 0. Otherwise the source rectangle, in pixels, picks the sub-area.
    if (sourceSize.x != 0.0f) {
        w = sourceSize.x;
        h = sourceSize.y;
        u0 = Ratio(sourcePosition.x, texture->texWidth);
        v0 = Ratio(sourcePosition.y, texture->texHeight);
    }
    // Ratios divide by texWidth and texHeight, not width and height, so a picture 100 wide stored
    // 128 wide ends at u = 0.78125.
    const float u1 = u0 + Ratio(w, texture->texWidth);
    const float v1 = v0 + Ratio(h, texture->texHeight);

    const GLfloat positions[] = {0, 0, 0, w, 0, 0, w, h, 0, 0, h, 0};
    const GLfloat uvs[] = {u0, v0, u1, v0, u1, v1, u0, v1};
    // 127 is the largest GL_BYTE, which gives a unit normal along +z.
    const int8_t normals[] = {0, 0, 127, 0, 0, 127, 0, 0, 127, 0, 0, 127};
    // Strip order 0, 1, 3, 2 makes the triangles (0, 1, 3) and (1, 3, 2), which cover the quad
    // whose corners 0 to 3 run counter-clockwise from the origin.
    const uint16_t indices[] = {0, 1, 3, 2};
    ZoStripArrays quad;
    quad.texture = texture;
    quad.positions = positions;
    quad.texCoords = uvs;
    quad.normals = normals;
    quad.indices = indices;
    quad.indexCount = 4;
    // The arrays are locals; they stay valid because glDrawElements reads them before
    // DrawIndexedStrip returns.
    DrawIndexedStrip(quad);
}

void ZoRenderer::DrawIndexedStrip(const ZoStripArrays& strip) {
    if (strip.texture) {
        EnableTexture();
        strip.texture->Bind();
    }
    // Positions and texture coordinates are always read, so both must cover every index in
    // indices.
    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(3, GL_FLOAT, 0, strip.positions);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glTexCoordPointer(2, GL_FLOAT, 0, strip.texCoords);
    if (strip.normals) {
        glEnableClientState(GL_NORMAL_ARRAY);
        glNormalPointer(GL_BYTE, 0, strip.normals);
    }
    if (strip.colors) {
        glEnableClientState(GL_COLOR_ARRAY);
        glColorPointer(4, GL_UNSIGNED_BYTE, 0, strip.colors);
    }
    glDrawElements(GL_TRIANGLE_STRIP, GLsizei(strip.indexCount), GL_UNSIGNED_SHORT, strip.indices);
    // The optional arrays are disabled again so that a later strip without them does not read
    // stale pointers.
    if (strip.colors)
        glDisableClientState(GL_COLOR_ARRAY);
    if (strip.normals)
        glDisableClientState(GL_NORMAL_ARRAY);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
    // Texturing is turned off after a textured strip, so the next draw starts untextured.
    if (strip.texture)
        DisableTexture();
}

ZoViewportRect ZoRenderer::Viewport() const {
    GLint viewport[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_VIEWPORT, viewport);
    ZoViewportRect area;
    area.x = viewport[0];
    area.y = viewport[1];
    area.width = viewport[2];
    area.height = viewport[3];
    return area;
}

bool ZoRenderer::CopyFrameToTexture(const ZoViewportRect& area, Zo3DTexture& texture) {
    // An empty or negative area is refused before any texture storage is made.
    if (area.width <= 0 || area.height <= 0)
        return false;
    // A blank picture of the area's size gives the texture its storage; the
    // frame buffer then fills it in place.
    ZoImg blank;
    if (!blank.Create(ZoPixelFormat::RGB8, uint32_t(area.width), uint32_t(area.height)) ||
        !texture.LoadFromImg(&blank))
        return false;
    glBindTexture(GL_TEXTURE_2D, texture.glName);
    // The bind above makes the copy land in this texture: the area's pixels are read from the
    // current read buffer, with the lower-left corner at (area.x, area.y), into level 0 starting
    // at texel (0, 0).
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, area.x, area.y, area.width, area.height);
    return true;
}

ZoString ZoRenderer::VendorName() const {
    return ZoString(GLText(GL_VENDOR));
}

ZoString ZoRenderer::RendererName() const {
    return ZoString(GLText(GL_RENDERER));
}
