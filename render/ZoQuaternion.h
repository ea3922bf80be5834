#pragma once

#include "render/ZoMatrix4x4.h"
#include "render/ZoVector3f32.h"

// Rotation quaternion (x, y, z, w); the identity (0, 0, 0, 1) by default.
// Products are Hamilton products: (a * b) rotates by b first, then by a.
class ZoQuaternion {
public:
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    ZoQuaternion() = default;
    ZoQuaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    // (axis * sin(a / 2), cos(a / 2)) with `radians` = a; the axis is taken as
    // given (ToMatrix normalises the result).
    static ZoQuaternion FromAxisAngle(const ZoVector3f32& axis, float radians);
    static ZoQuaternion FromAxisAngleDegrees(const ZoVector3f32& axis, float degrees);

    ZoQuaternion operator*(const ZoQuaternion& o) const;
    bool operator==(const ZoQuaternion& o) const {
        return x == o.x && y == o.y && z == o.z && w == o.w;
    }
    bool operator!=(const ZoQuaternion& o) const { return !(*this == o); }

    ZoQuaternion Conjugate() const { return {-x, -y, -z, w}; }
    float Dot(const ZoQuaternion& o) const { return x * o.x + y * o.y + z * o.z + w * o.w; }
    float Length() const;
    // Unit quaternion; a zero (or non-finite) quaternion gives the identity.
    ZoQuaternion Normalized() const;

    // Rotation matrix of the normalised quaternion.
    ZoMatrix4x4 ToMatrix() const;
    // The vector rotated by this quaternion (through ToMatrix).
    ZoVector3f32 Rotate(const ZoVector3f32& v) const { return ToMatrix().TransformDirection(v); }

    // angle = 2 acos(w) and axis = (x, y, z) / sqrt(1 - w^2), the divisor taken
    // as 1 when it is below 0.0005. w is clamped to [-1, 1] first, so a
    // slightly denormalised quaternion never yields NaN.
    void ToAxisAngle(ZoVector3f32* axis, float* radians) const;

    // Spherical interpolation from `from` to `to` at t (both normalised first);
    // no sign flip for a negative dot product; the exactly opposite case turns
    // through a perpendicular quaternion.
    static ZoQuaternion Slerp(const ZoQuaternion& from, const ZoQuaternion& to, float t);
};
