/*
 * Out-of-line vector arithmetic: the compound operators, which work in place, plus the cross
 * product, length, normalisation and rounding.
 */
#include "render/ZoVector3f32.h"

#include <cmath>

ZoVector3f32& ZoVector3f32::operator+=(const ZoVector3f32& o) {
    x += o.x;
    y += o.y;
    z += o.z;
    return *this;
}

ZoVector3f32& ZoVector3f32::operator-=(const ZoVector3f32& o) {
    x -= o.x;
    y -= o.y;
    z -= o.z;
    return *this;
}

ZoVector3f32& ZoVector3f32::operator*=(float s) {
    x *= s;
    y *= s;
    z *= s;
    return *this;
}

ZoVector3f32 ZoVector3f32::Cross(const ZoVector3f32& o) const {
    return {y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x};
}

float ZoVector3f32::Length() const {
    return std::sqrt(x * x + y * y + z * z);
}

ZoVector3f32 ZoVector3f32::Normalized() const {
    float length = Length();
    // A zero, NaN or infinite length gives the zero vector instead of a division by it.
    if (!(length > 0.0f) || !std::isfinite(length))
        return ZoVector3f32();
    return {x / length, y / length, z / length};
}

ZoVector3f32 ZoVector3f32::Rounded() const {
    // Halves round upward: -1.5 gives -1 and 2.5 gives 3.
    return {std::floor(x + 0.5f), std::floor(y + 0.5f), std::floor(z + 0.5f)};
}
