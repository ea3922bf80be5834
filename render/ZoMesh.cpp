/*
 * Stores a mesh as flat per-vertex arrays that SetConf sizes, and draws them with OpenGL
 * client-side arrays. SetConf must come before the element writers, because each writer checks its
 * index against the counts SetConf stored; colours are allocated only by the first SetColor.
 * Render validates the indices once per change, binds the texture, then sets the arrays and
 * texture environment. It places the mesh by translation and x, y, z rotations inside a pushed
 * matrix, then restores GL_MODULATE and disables the arrays.
 */
#include "render/ZoMesh.h"

#include "foundation/ZoLog.h"
#include "render/Zo3DTexture.h"
#include "render/ZoRenderer.h"

#include <SDL2/SDL_opengl.h>

#include <cstring>

namespace {

// Indexed by primitive - POINTS, so POINTS (1) selects GL_POINTS and TRIANGLE_FAN (7) selects
// GL_TRIANGLE_FAN; the order must follow the Primitive enum.
const GLenum kPrimitives[] = {GL_POINTS,    GL_LINES,          GL_LINE_LOOP,   GL_LINE_STRIP,
                              GL_TRIANGLES, GL_TRIANGLE_STRIP, GL_TRIANGLE_FAN};

// Sizes are compared first, and memcmp runs only on non-empty vectors. Floats are compared
// bytewise, so 0.0f and -0.0f differ while identical NaNs match.
template <typename T> bool SameBytes(const std::vector<T>& a, const std::vector<T>& b) {
    return a.size() == b.size() &&
           (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

} // namespace

ZoMesh::ZoMesh() : mode(GL_TRIANGLES), textureEnvMode(GL_MODULATE) {}

// Delegating to the default constructor sets mode and textureEnvMode before the assignment copies
// the rest.
ZoMesh::ZoMesh(const ZoMesh& other) : ZoMesh() {
    *this = other;
}

ZoMesh::~ZoMesh() = default;

void ZoMesh::SetConf(uint32_t vertices, uint32_t indexTotal, int primitive) {
    vertexCount = vertices;
    indexCount = indexTotal;
    // Casting to size_t before multiplying keeps a large vertex count from wrapping in 32-bit
    // arithmetic.
    positions.assign(static_cast<size_t>(vertices) * 3, 0.0f);
    uvs.assign(static_cast<size_t>(vertices) * 2, 0.0f);
    normals.assign(static_cast<size_t>(vertices) * 3, 0.0f);
    colors.clear();
    // Releasing the capacity as well leaves HasColors false until the next SetColor.
    colors.shrink_to_fit();
    indices.assign(indexTotal, 0);
    // The fresh indices are all zero, so SetConf(0, 3, ...) yields three indices that Render
    // rejects, since 0 < 0 fails.
    indicesChecked = false;
    if (primitive >= POINTS && primitive <= TRIANGLE_FAN)
        mode = kPrimitives[primitive - POINTS];
}

bool ZoMesh::InRange(uint32_t index, uint32_t count, const char* operation) const {
    if (index < count)
        return true;
    Log("[ZoMesh::%s] index %u out of range (%u).\n", operation, index, count);
    return false;
}

void ZoMesh::SetVertex(uint32_t index, const ZoVector3f32& p) {
    if (!InRange(index, vertexCount, "SetVertex"))
        return;
    float* at = &positions[static_cast<size_t>(index) * 3];
    at[0] = p.x;
    at[1] = p.y;
    at[2] = p.z;
}

void ZoMesh::SetUV(uint32_t index, float u, float v) {
    if (!InRange(index, vertexCount, "SetUV"))
        return;
    uvs[static_cast<size_t>(index) * 2] = u;
    uvs[static_cast<size_t>(index) * 2 + 1] = v;
}

void ZoMesh::SetNormal(uint32_t index, const ZoVector3f32& n) {
    if (!InRange(index, vertexCount, "SetNormal"))
        return;
    float* at = &normals[static_cast<size_t>(index) * 3];
    at[0] = n.x;
    at[1] = n.y;
    at[2] = n.z;
}

void ZoMesh::SetIndex(uint32_t index, uint16_t vertex) {
    if (!InRange(index, indexCount, "SetIndex"))
        return;
    indices[index] = vertex;
    indicesChecked = false;
}

void ZoMesh::SetColor(uint32_t index, const ZoColor& color) {
    if (!InRange(index, vertexCount, "SetColor"))
        return;
    if (colors.empty()) {
        // Four bytes per vertex, with alpha at bytes 3, 7, 11 and so on set to 255, so vertices
        // never given a colour draw as opaque black.
        colors.resize(static_cast<size_t>(vertexCount) * 4, 0);
        for (size_t i = 3; i < colors.size(); i += 4)
            colors[i] = 255;
    }
    uint8_t* at = &colors[static_cast<size_t>(index) * 4];
    at[0] = color.r;
    at[1] = color.g;
    at[2] = color.b;
    at[3] = color.a;
}

void ZoMesh::SetTexture(Zo3DTexture* newTexture) {
    if (texture.Get() != newTexture)
        texture = newTexture;
}

Zo3DTexture* ZoMesh::Texture() const {
    return texture.Get();
}

void ZoMesh::SetRotationAngle(float degrees) {
    // rotationAngle and rotation.z are kept equal; both setters write both.
    rotationAngle = degrees;
    rotation.z = degrees;
}

void ZoMesh::SetRotation(const ZoVector3f32& degrees) {
    rotation = degrees;
    rotationAngle = degrees.z;
}

ZoVector3f32 ZoMesh::Vertex(uint32_t index) const {
    // Unlike the writers, an out-of-range read returns a default vector without logging.
    if (index >= vertexCount)
        return ZoVector3f32();
    const float* at = &positions[static_cast<size_t>(index) * 3];
    return {at[0], at[1], at[2]};
}

ZoColor ZoMesh::Color(uint32_t index) const {
    if (colors.empty() || index >= vertexCount)
        return ZoColor();
    const uint8_t* at = &colors[static_cast<size_t>(index) * 4];
    return ZoColor(at[0], at[1], at[2], at[3]);
}

bool ZoMesh::IndicesValid() {
    // The result is cached and only recomputed after SetConf, SetIndex or assignment clears
    // indicesChecked, so a bad mesh logs once rather than every frame.
    if (!indicesChecked) {
        indicesValid = true;
        for (uint16_t i : indices)
            indicesValid = indicesValid && i < vertexCount;
        indicesChecked = true;
        if (!indicesValid)
            Log("[ZoMesh::Render] an index points past the %u vertices; mesh not drawn.\n",
                vertexCount);
    }
    return indicesValid;
}

void ZoMesh::Render() {
    // An empty index list draws nothing and skips validation.
    if (indexCount == 0 || !IndicesValid())
        return;
    ZoRenderer* renderer = ZoRenderer::Instance();
    Zo3DTexture* bound = texture.Get();
    if (bound) {
        renderer->EnableTexture();
        bound->Bind();
    }
    // Normal and texture coordinate arrays are always enabled; when never set, they hold the zeros
    // SetConf wrote.
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_NORMAL_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    if (!colors.empty())
        glEnableClientState(GL_COLOR_ARRAY);
    // Strides of 12, 8, 12 and 4 bytes equal the packed element sizes (3 floats, 2 floats, 3
    // floats, 4 bytes).
    glVertexPointer(3, GL_FLOAT, 12, positions.data());
    glTexCoordPointer(2, GL_FLOAT, 8, uvs.data());
    glNormalPointer(GL_FLOAT, 12, normals.data());
    if (!colors.empty())
        glColorPointer(4, GL_UNSIGNED_BYTE, 4, colors.data());
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, textureEnvMode);

    // Push and pop keep the placement out of the caller's matrix. Because the rotations follow the
    // translation, a vertex is turned about z, then y, then x, then moved.
    glPushMatrix();
    glTranslatef(position.x, position.y, position.z);
    glRotatef(rotation.x, 1, 0, 0);
    glRotatef(rotation.y, 0, 1, 0);
    glRotatef(rotation.z, 0, 0, 1);
    glDrawElements(mode, static_cast<GLsizei>(indexCount), GL_UNSIGNED_SHORT, indices.data());
    glPopMatrix();

    // The environment goes back to GL_MODULATE whatever textureEnvMode was, matching the default
    // set at construction.
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glDisableClientState(GL_VERTEX_ARRAY);
    glDisableClientState(GL_NORMAL_ARRAY);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    // The colour array is disabled even when it was never enabled, which leaves the state the same
    // either way.
    glDisableClientState(GL_COLOR_ARRAY);
    if (bound)
        renderer->DisableTexture();
}

ZoMesh& ZoMesh::operator=(const ZoMesh& other) {
    if (this == &other)
        return *this;
    position = other.position;
    rotation = other.rotation;
    rotationAngle = other.rotationAngle;
    scale = other.scale;
    SetTexture(other.texture.Get());
    textureEnvMode = other.textureEnvMode;
    vertexCount = other.vertexCount;
    indexCount = other.indexCount;
    mode = other.mode;
    positions = other.positions;
    uvs = other.uvs;
    normals = other.normals;
    colors = other.colors;
    indices = other.indices;
    // The copy is revalidated on its next Render instead of trusting the source's cached result.
    indicesChecked = false;
    return *this;
}

bool ZoMesh::operator==(const ZoMesh& other) const {
    // Textures are compared by pointer; textureEnvMode and rotationAngle are not part of the
    // comparison.
    return vertexCount == other.vertexCount && indexCount == other.indexCount &&
           mode == other.mode && position == other.position && rotation == other.rotation &&
           scale == other.scale && texture.Get() == other.texture.Get() &&
           SameBytes(positions, other.positions) && SameBytes(uvs, other.uvs) &&
           SameBytes(normals, other.normals) && SameBytes(colors, other.colors) &&
           SameBytes(indices, other.indices);
}
