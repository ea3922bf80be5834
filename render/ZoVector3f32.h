#pragma once

// Three 32-bit floats: positions, sizes, scales and directions of the engine.
// A plain value (no virtual table) so that arrays and Lua conversions can copy
// it byte for byte.
class ZoVector3f32 {
public:
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    ZoVector3f32() = default;
    ZoVector3f32(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

    ZoVector3f32 operator+(const ZoVector3f32& o) const { return {x + o.x, y + o.y, z + o.z}; }
    ZoVector3f32 operator-(const ZoVector3f32& o) const { return {x - o.x, y - o.y, z - o.z}; }
    ZoVector3f32 operator-() const { return {-x, -y, -z}; }
    ZoVector3f32 operator*(float s) const { return {x * s, y * s, z * s}; }
    ZoVector3f32& operator+=(const ZoVector3f32& o);
    ZoVector3f32& operator-=(const ZoVector3f32& o);
    ZoVector3f32& operator*=(float s);

    // Exact comparison of the three components (setters use it to skip
    // signals when nothing changed).
    bool operator==(const ZoVector3f32& o) const { return x == o.x && y == o.y && z == o.z; }
    bool operator!=(const ZoVector3f32& o) const { return !(*this == o); }

    // Component-by-component product (size scaled by a fractional anchor ...).
    ZoVector3f32 Mul(const ZoVector3f32& o) const { return {x * o.x, y * o.y, z * o.z}; }
    float Dot(const ZoVector3f32& o) const { return x * o.x + y * o.y + z * o.z; }
    ZoVector3f32 Cross(const ZoVector3f32& o) const;
    float Length() const;
    // Unit vector of the same direction; the zero vector stays zero.
    ZoVector3f32 Normalized() const;
    void Normalize() { *this = Normalized(); }
    // floor(v + 0.5) per component: pivots snap to whole pixels.
    ZoVector3f32 Rounded() const;
};

inline ZoVector3f32 operator*(float s, const ZoVector3f32& v) {
    return v * s;
}
