#pragma once

#include "render/ZoVector3f32.h"

// 4 x 4 floats in column-major order, the order OpenGL loads: element
// (row r, column c) is m[r + 4c], the translation sits in m[12], m[13], m[14].
// Composing M with a following N is M * N; a point is transformed by the
// rightmost factor first. Identity after construction.
class ZoMatrix4x4 {
public:
    float m[16];

    ZoMatrix4x4();

    static ZoMatrix4x4 Identity() { return ZoMatrix4x4(); }
    static ZoMatrix4x4 Translation(float x, float y, float z);
    static ZoMatrix4x4 Translation(const ZoVector3f32& v) { return Translation(v.x, v.y, v.z); }
    static ZoMatrix4x4 Scaling(float x, float y, float z);
    static ZoMatrix4x4 Scaling(const ZoVector3f32& v) { return Scaling(v.x, v.y, v.z); }
    // Rotation by `degrees` about `axis` (normalised here), as glRotatef builds it.
    // A zero axis gives the identity.
    static ZoMatrix4x4 Rotation(float degrees, const ZoVector3f32& axis);
    static ZoMatrix4x4 RotationZ(float degrees) { return Rotation(degrees, {0, 0, 1}); }
    // The same projection glOrtho multiplies in.
    static ZoMatrix4x4 Orthographic(float left, float right, float bottom, float top, float nearZ,
                                    float farZ);

    float& operator[](int i) { return m[i]; }
    float operator[](int i) const { return m[i]; }
    float& At(int row, int column) { return m[row + 4 * column]; }
    float At(int row, int column) const { return m[row + 4 * column]; }
    const float* Data() const { return m; }

    ZoMatrix4x4 operator*(const ZoMatrix4x4& n) const;
    // this = this * n
    ZoMatrix4x4& operator*=(const ZoMatrix4x4& n);
    // Exact comparison of the sixteen elements.
    bool operator==(const ZoMatrix4x4& o) const;
    bool operator!=(const ZoMatrix4x4& o) const { return !(*this == o); }

    // Right-multiplying shorthands: M = M * T(v), M = M * S(v), M = M * R.
    void Translate(const ZoVector3f32& v) { *this *= Translation(v); }
    void Scale(const ZoVector3f32& v) { *this *= Scaling(v); }

    // Transforms a point (w = 1) and divides by the resulting w; a w of exactly
    // 0 is replaced by 1e-9 so that no division by zero happens.
    ZoVector3f32 TransformPoint(const ZoVector3f32& p) const;
    // Transforms a direction by the upper 3 x 3 part only (no translation).
    ZoVector3f32 TransformDirection(const ZoVector3f32& d) const;

    // Writes the inverse into `result` and answers true; a singular (or
    // non-finite) matrix answers false and writes the identity.
    bool Invert(ZoMatrix4x4* result) const;
    // The inverse, or the identity when the matrix cannot be inverted.
    ZoMatrix4x4 Inverse() const;
    ZoMatrix4x4 Transposed() const;
    bool IsFinite() const;
};
