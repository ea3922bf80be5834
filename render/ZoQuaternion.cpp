/*
 * Quaternion rotation maths: building from an axis and an angle, Hamilton products, normalisation,
 * conversion to a rotation matrix and back to an axis and angle, and spherical interpolation.
 * ToMatrix and Slerp normalise their inputs first, so callers may pass quaternions that have
 * drifted from unit length.
 */
#include "render/ZoQuaternion.h"

#include <algorithm>
#include <cmath>

namespace {
const float kPi = 3.14159265358979323846f;

// Componentwise a * wa + b * wb, the blend that every Slerp branch ends in.
ZoQuaternion Weighted(const ZoQuaternion& a, float wa, const ZoQuaternion& b, float wb) {
    return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}
} // namespace

ZoQuaternion ZoQuaternion::FromAxisAngle(const ZoVector3f32& axis, float radians) {
    // Uses the half angle: 180 degrees about z gives about (0, 0, 1, 0).
    const float s = std::sin(radians * 0.5f);
    return {axis.x * s, axis.y * s, axis.z * s, std::cos(radians * 0.5f)};
}

ZoQuaternion ZoQuaternion::FromAxisAngleDegrees(const ZoVector3f32& axis, float degrees) {
    return FromAxisAngle(axis, degrees * kPi / 180.0f);
}

ZoQuaternion ZoQuaternion::operator*(const ZoQuaternion& o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

float ZoQuaternion::Length() const {
    return std::sqrt(x * x + y * y + z * z + w * w);
}

ZoQuaternion ZoQuaternion::Normalized() const {
    const float length = Length();
    // Written negated so that a NaN length, which fails every comparison, also falls back to the
    // identity.
    if (!(length > 0.0f) || !std::isfinite(length))
        return ZoQuaternion();
    return {x / length, y / length, z / length, w / length};
}

ZoMatrix4x4 ZoQuaternion::ToMatrix() const {
    const ZoQuaternion q = Normalized();
    ZoMatrix4x4 r;
    r.m[0] = 1 - 2 * (q.y * q.y + q.z * q.z);
    r.m[4] = 2 * (q.x * q.y - q.z * q.w);
    r.m[8] = 2 * (q.x * q.z + q.y * q.w);
    r.m[1] = 2 * (q.x * q.y + q.z * q.w);
    r.m[5] = 1 - 2 * (q.x * q.x + q.z * q.z);
    r.m[9] = 2 * (q.y * q.z - q.x * q.w);
    r.m[2] = 2 * (q.x * q.z - q.y * q.w);
    r.m[6] = 2 * (q.y * q.z + q.x * q.w);
    r.m[10] = 1 - 2 * (q.x * q.x + q.y * q.y);
    return r;
}

void ZoQuaternion::ToAxisAngle(ZoVector3f32* axis, float* radians) const {
    const float cw = std::clamp(w, -1.0f, 1.0f);
    *radians = 2.0f * std::acos(cw);
    float divisor = std::sqrt(1.0f - cw * cw);
    // Near w = ±1 the angle is about zero and the axis is undefined; for example the identity
    // gives angle 0 and axis (0, 0, 0).
    if (std::fabs(divisor) < 0.0005f)
        divisor = 1.0f;
    *axis = ZoVector3f32(x / divisor, y / divisor, z / divisor);
}

ZoQuaternion ZoQuaternion::Slerp(const ZoQuaternion& from, const ZoQuaternion& to, float t) {
    const ZoQuaternion a = from.Normalized();
    const ZoQuaternion b = to.Normalized();
    const float d = a.Dot(b);
    // The outer test excludes nearly opposite inputs (d near -1). The inner test sends nearly
    // equal inputs (d near 1) to linear weights, because sin(theta) would be close to zero.
    if (d + 1.0f > 1e-6f) {
        if (1.0f - d > 1e-6f) {
            const float theta = std::acos(d);
            const float s = std::sin(theta);
            return Weighted(a, std::sin((1.0f - t) * theta) / s, b, std::sin(t * theta) / s);
        }
        return Weighted(a, 1.0f - t, b, t);
    }
    // (-y, x, -w, z) has a zero dot product with a, so the result turns a quarter circle in
    // quaternion space from a towards it.
    const ZoQuaternion perpendicular(-a.y, a.x, -a.w, a.z);
    return Weighted(a, std::sin((1.0f - t) * kPi * 0.5f), perpendicular, std::sin(t * kPi * 0.5f));
}
