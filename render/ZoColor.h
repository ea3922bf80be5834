#pragma once

#include <cstdint>

// Four bytes red, green, blue, alpha. Opaque black by default.
class ZoColor {
public:
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 255;

    ZoColor() = default;
    ZoColor(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_ = 255) : r(r_), g(g_), b(b_), a(a_) {}

    bool operator==(const ZoColor& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    bool operator!=(const ZoColor& o) const { return !(*this == o); }

    // Channel composition of a parent's world colour with a child's own:
    // trunc(parent / 255 * own / 255 * 255), computed exactly in integers so
    // that white is neutral and no rounding error loses a unit.
    static uint8_t ModulateChannel(uint8_t parent, uint8_t own) {
        return static_cast<uint8_t>((static_cast<unsigned>(parent) * own) / 255u);
    }
    ZoColor Modulated(const ZoColor& own) const;

    // Channels as floats in 0..1 (for glColor4f / glClearColor).
    float R() const { return r / 255.0f; }
    float G() const { return g / 255.0f; }
    float B() const { return b / 255.0f; }
    float A() const { return a / 255.0f; }
};
