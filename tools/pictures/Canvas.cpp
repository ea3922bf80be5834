/*
 * Holds a picture in memory as one flat byte vector and draws shapes, gradients, patterns and
 * noise into it, with helpers that parse and mix colours. Every drawing call ends in Set, which
 * clips to the canvas and writes only as many components as the canvas has: red alone on grey
 * canvases, no alpha on RGB ones. Rows follow one another with no padding, so row y starts at y
 * times width times channels. Each covered pixel is overwritten, never blended, and round shapes
 * and triangles decide coverage at pixel centres.
 */
#include "tools/pictures/Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace zotools {

namespace {

// Returns -1 for any character that is not a hex digit, so callers can test a single sign.
int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool ParseHexByte(const char* text, uint8_t& value) {
    int high = HexDigit(text[0]);
    // The second character is read only when the first is a digit; either one failing makes low
    // negative.
    int low = high < 0 ? -1 : HexDigit(text[1]);
    if (low < 0)
        return false;
    // For example "7f" gives 7 * 16 + 15 = 127.
    value = static_cast<uint8_t>(high * 16 + low);
    return true;
}

uint8_t ClampByte(double value) {
    // Rounds to the nearest integer and then pins to 0..255, so 255.6 becomes 255 and -0.4 becomes
    // 0.
    return static_cast<uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}

} // namespace

bool ParseColor(const char* text, Rgba& color) {
    if (!text)
        return false;
    if (*text == '#')
        ++text;
    // Only exactly 6 or 8 digits after the optional '#' are accepted, so "#fff" is rejected.
    size_t length = strlen(text);
    if (length != 6 && length != 8)
        return false;
    // A six-digit colour keeps Rgba's default alpha of 255.
    Rgba parsed;
    bool ok = ParseHexByte(text, parsed.r) && ParseHexByte(text + 2, parsed.g) &&
              ParseHexByte(text + 4, parsed.b) && (length == 6 || ParseHexByte(text + 6, parsed.a));
    // `color` is left untouched unless every pair parsed, so a bad string never gives a
    // half-written colour.
    if (ok)
        color = parsed;
    return ok;
}

Rgba Mix(const Rgba& from, const Rgba& to, double t) {
    // t is clamped, so callers may pass ratios outside [0, 1]. Mixing 0 toward 255 at t = 0.5
    // gives 127.5, which rounds to 128.
    t = std::clamp(t, 0.0, 1.0);
    return Rgba{ClampByte(from.r + (to.r - from.r) * t), ClampByte(from.g + (to.g - from.g) * t),
                ClampByte(from.b + (to.b - from.b) * t), ClampByte(from.a + (to.a - from.a) * t)};
}

// Negative sizes become 0 and any channel count other than 1 or 3 becomes 4. The pixels start
// zeroed, so a four-channel canvas begins as transparent black.
Canvas::Canvas(int width_, int height_, int channels_)
    : width(std::max(width_, 0)), height(std::max(height_, 0)),
      channels(channels_ == 1 || channels_ == 3 ? channels_ : 4),
      pixels(static_cast<size_t>(width) * height * channels, 0) {}

void Canvas::Set(int x, int y, const Rgba& color) {
    // Clipping happens here, so every drawing routine may pass coordinates off the canvas.
    if (!Inside(x, y))
        return;
    uint8_t* pixel = pixels.data() + RowOffset(y) + static_cast<size_t>(x) * channels;
    pixel[0] = color.r;
    // A grey canvas stores only the red component.
    if (channels >= 3) {
        pixel[1] = color.g;
        pixel[2] = color.b;
    }
    if (channels == 4)
        pixel[3] = color.a;
}

Rgba Canvas::Get(int x, int y) const {
    if (!Inside(x, y))
        return Rgba{0, 0, 0, 0};
    const uint8_t* pixel = pixels.data() + RowOffset(y) + static_cast<size_t>(x) * channels;
    // Grey is expanded to equal r, g and b. Grey and RGB canvases report an alpha of 255.
    if (channels == 1)
        return Rgba{pixel[0], pixel[0], pixel[0], 255};
    return Rgba{pixel[0], pixel[1], pixel[2], channels == 4 ? pixel[3] : uint8_t(255)};
}

void Canvas::Fill(const Rgba& color) {
    FillRect(0, 0, width, height, color);
}

void Canvas::FillRect(int x, int y, int w, int h, const Rgba& color) {
    // The rectangle is clipped before looping. With x = -2 and w = 5 only columns 0 to 2 are
    // drawn, and a zero or negative w or h draws nothing.
    int left = std::max(x, 0), right = std::min(x + w, width);
    int top = std::max(y, 0), bottom = std::min(y + h, height);
    for (int row = top; row < bottom; ++row)
        for (int column = left; column < right; ++column)
            Set(column, row, color);
}

void Canvas::StrokeRect(int x, int y, int w, int h, int thickness, const Rgba& color) {
    // Capping the thickness at the smaller side keeps the bands inside the rectangle. With w = 10,
    // h = 4 and thickness 6 it becomes 4, and the whole rectangle is filled.
    thickness = std::min({thickness, w, h});
    if (thickness <= 0)
        return;
    // Top, bottom, left and right bands, drawn in that order, overlap at the corners; that is
    // harmless because each one overwrites with the same colour.
    FillRect(x, y, w, thickness, color);
    FillRect(x, y + h - thickness, w, thickness, color);
    FillRect(x, y, thickness, h, color);
    FillRect(x + w - thickness, y, thickness, h, color);
}

void Canvas::FillCircle(double cx, double cy, double radius, const Rgba& color) {
    // A ring as thick as its radius covers every centre within the radius, which is a filled disc.
    StrokeCircle(cx, cy, radius, radius, color);
}

void Canvas::FillTriangle(double x1, double y1, double x2, double y2, double x3, double y3,
                          const Rgba& color) {
    // Signed area of (a, b, p): the same sign for all three edges inside.
    auto edge = [](double ax, double ay, double bx, double by, double px, double py) {
        return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
    };
    // Only the triangle's bounding box, widened to whole pixels and clipped to the canvas, is
    // scanned.
    const int left = std::max(static_cast<int>(std::floor(std::min({x1, x2, x3}))), 0);
    const int right = std::min(static_cast<int>(std::ceil(std::max({x1, x2, x3}))), width - 1);
    const int top = std::max(static_cast<int>(std::floor(std::min({y1, y2, y3}))), 0);
    const int bottom = std::min(static_cast<int>(std::ceil(std::max({y1, y2, y3}))), height - 1);
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            const double px = x + 0.5, py = y + 0.5;
            const double e1 = edge(x1, y1, x2, y2, px, py);
            const double e2 = edge(x2, y2, x3, y3, px, py);
            const double e3 = edge(x3, y3, x1, y1, px, py);
            // Accepting all-positive or all-negative signs makes both windings work. A zero counts
            // as inside, so centres lying exactly on an edge are drawn.
            if ((e1 >= 0 && e2 >= 0 && e3 >= 0) || (e1 <= 0 && e2 <= 0 && e3 <= 0))
                Set(x, y, color);
        }
    }
}

void Canvas::StrokeCircle(double cx, double cy, double radius, double thickness,
                          const Rgba& color) {
    // The inner edge of the ring, never below 0. With radius 10 and thickness 3, centres at
    // distances from 7 to 10 are covered.
    double inner = std::max(radius - thickness, 0.0);
    int top = static_cast<int>(std::floor(cy - radius)),
        bottom = static_cast<int>(std::ceil(cy + radius));
    int left = static_cast<int>(std::floor(cx - radius)),
        right = static_cast<int>(std::ceil(cx + radius));
    for (int y = std::max(top, 0); y <= std::min(bottom, height - 1); ++y) {
        for (int x = std::max(left, 0); x <= std::min(right, width - 1); ++x) {
            // Pixel centres decide coverage.
            double distance = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
            // A thickness of at least the radius skips the inner test and fills the disc.
            bool covered = distance <= radius && (thickness >= radius || distance >= inner);
            if (covered)
                Set(x, y, color);
        }
    }
}

void Canvas::HorizontalGradient(const Rgba& left, const Rgba& right) {
    for (int x = 0; x < width; ++x) {
        // Dividing by width - 1 puts the exact end colours in the first and last columns. With
        // width 5, column 2 gets t = 0.5. A one-pixel-wide canvas gets `left`.
        Rgba color = Mix(left, right, width > 1 ? double(x) / (width - 1) : 0.0);
        FillRect(x, 0, 1, height, color);
    }
}

void Canvas::VerticalGradient(const Rgba& top, const Rgba& bottom) {
    for (int y = 0; y < height; ++y) {
        Rgba color = Mix(top, bottom, height > 1 ? double(y) / (height - 1) : 0.0);
        FillRect(0, y, width, 1, color);
    }
}

void Canvas::RadialGradient(double cx, double cy, double radius, const Rgba& inner,
                            const Rgba& outer) {
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            double distance = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
            // Mix clamps ratios above 1, so everything from `radius` outwards is `outer`. A radius
            // of zero or less paints the whole canvas `outer`.
            Set(x, y, Mix(inner, outer, radius > 0 ? distance / radius : 1.0));
        }
    }
}

void Canvas::Checkerboard(int cell, const Rgba& even, const Rgba& odd) {
    // Guards the divisions below against a cell size of zero.
    if (cell <= 0)
        return;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            Set(x, y, ((x / cell + y / cell) % 2) ? odd : even);
}

void Canvas::AddNoise(uint32_t seed, int amount) {
    if (amount <= 0)
        return;
    // xorshift never leaves a zero state, so seed 0 is replaced by 1. The same seed always gives
    // the same grain.
    uint32_t state = seed ? seed : 1;
    int colourChannels = channels == 4 ? 3 : channels;
    for (size_t i = 0; i < pixels.size(); ++i) {
        // Skips the alpha byte of RGBA pixels. Grey and RGB canvases treat every byte as colour,
        // and the generator advances only on colour bytes.
        if (static_cast<int>(i % channels) >= colourChannels)
            continue;
        // xorshift32: fast, repeatable and good enough for grain.
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        // state % (2 * amount + 1) falls in 0..2*amount; subtracting amount centres it. With
        // amount 3 the offset lies in -3..3.
        int offset = static_cast<int>(state % (2 * amount + 1)) - amount;
        // The sum is computed as an int and clamped, so it saturates instead of wrapping.
        pixels[i] = static_cast<uint8_t>(std::clamp(pixels[i] + offset, 0, 255));
    }
}

} // namespace zotools
