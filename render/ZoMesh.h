#pragma once

#include "foundation/ZoIntrusivePtr.h"
#include "gui/Zo3DObject.h"
#include "render/ZoColor.h"

#include <cstdint>
#include <vector>

class Zo3DTexture;

// A drawable set of vertex arrays (positions, texture coordinates, normals,
// optional colours, 16-bit indices) with one texture, drawn with client-side
// arrays and one glDrawElements. The mesh position and its three rotation
// angles (x, y, z in degrees; z is the inherited rotation angle) place it;
// its scale is not applied when drawing.
class ZoMesh : public Zo3DObject {
public:
    // OpenGL primitive numbers accepted by SetConf.
    enum Primitive {
        POINTS = 1,
        LINES,
        LINE_LOOP,
        LINE_STRIP,
        TRIANGLES,
        TRIANGLE_STRIP,
        TRIANGLE_FAN
    };

    ZoMesh();
    ZoMesh(const ZoMesh& other);
    ~ZoMesh() override;

    // Reallocates the arrays for the new counts (positions, uvs and normals
    // zeroed, no colours) and selects `primitive` (1 ... 7; another value keeps
    // the previous primitive).
    void SetConf(uint32_t vertexCount, uint32_t indexCount, int primitive);
    // Element writers; an index past the arrays is ignored with a log line.
    void SetVertex(uint32_t index, const ZoVector3f32& position);
    void SetVertex(uint32_t index, float x, float y, float z) { SetVertex(index, {x, y, z}); }
    void SetUV(uint32_t index, float u, float v);
    void SetNormal(uint32_t index, const ZoVector3f32& normal);
    void SetIndex(uint32_t index, uint16_t vertex);
    // The first call gives every vertex opaque black, then sets this one.
    void SetColor(uint32_t index, const ZoColor& color);
    void SetTexture(Zo3DTexture* texture);
    void SetTextureEnvMode(int mode) { textureEnvMode = mode; }

    void SetRotationAngle(float degrees) override;
    // The three rotation angles in degrees (z is the inherited rotation angle).
    void SetRotation(const ZoVector3f32& degrees);
    ZoVector3f32 Rotation() const { return rotation; }

    uint32_t VertexCount() const { return vertexCount; }
    uint32_t IndexCount() const { return indexCount; }
    unsigned Mode() const { return mode; }
    ZoVector3f32 Vertex(uint32_t index) const;
    bool HasColors() const { return !colors.empty(); }
    ZoColor Color(uint32_t index) const;
    uint16_t Index(uint32_t index) const { return index < indexCount ? indices[index] : 0; }
    Zo3DTexture* Texture() const;
    int TextureEnvMode() const { return textureEnvMode; }

    virtual void Render();
    // Copies placement, texture, counts, primitive and arrays; a source
    // without colours leaves this mesh without colours.
    virtual ZoMesh& operator=(const ZoMesh& other);
    virtual bool operator==(const ZoMesh& other) const;
    bool operator!=(const ZoMesh& other) const { return !(*this == other); }

private:
    bool IndicesValid();
    bool InRange(uint32_t index, uint32_t count, const char* operation) const;

    uint32_t vertexCount = 0;
    uint32_t indexCount = 0;
    unsigned mode;
    ZoVector3f32 rotation;
    std::vector<float> positions;
    std::vector<float> uvs;
    std::vector<float> normals;
    std::vector<uint8_t> colors;
    std::vector<uint16_t> indices;
    ZoIntrusivePtr<Zo3DTexture> texture;
    int textureEnvMode;
    // Indices are checked against the vertex count once after each change,
    // so a bad index never makes OpenGL read past the arrays.
    bool indicesChecked = false;
    bool indicesValid = true;
};
