#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zotools {

// An 8-bit colour; grey canvases use the red component.
struct Rgba {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 255;
};

// Parses "#rrggbb" or "#rrggbbaa" (the '#' is optional); false on anything else.
bool ParseColor(const char* text, Rgba& color);
// Straight linear mix: t = 0 gives `from`, t = 1 gives `to`.
Rgba Mix(const Rgba& from, const Rgba& to, double t);

// A picture being drawn: 1 (grey), 3 (RGB) or 4 (RGBA) bytes per pixel, rows
// stored TOP ROW FIRST, as picture files store them. Every drawing call
// overwrites the pixels it covers and clips to the canvas; coordinates are
// pixels from the top-left corner.
class Canvas {
public:
    Canvas() = default;
    Canvas(int width, int height, int channels);

    int Width() const { return width; }
    int Height() const { return height; }
    int Channels() const { return channels; }
    const std::vector<uint8_t>& Pixels() const { return pixels; }
    std::vector<uint8_t>& Pixels() { return pixels; }
    const uint8_t* Row(int y) const { return pixels.data() + RowOffset(y); }

    void Set(int x, int y, const Rgba& color);
    Rgba Get(int x, int y) const;

    void Fill(const Rgba& color);
    void FillRect(int x, int y, int w, int h, const Rgba& color);
    // The outline of a rectangle, `thickness` pixels wide, drawn inside it.
    void StrokeRect(int x, int y, int w, int h, int thickness, const Rgba& color);
    void FillCircle(double cx, double cy, double radius, const Rgba& color);
    // Pixels whose centres lie inside the triangle (either winding).
    void FillTriangle(double x1, double y1, double x2, double y2, double x3, double y3,
                      const Rgba& color);
    // A ring whose outer edge is at `radius`.
    void StrokeCircle(double cx, double cy, double radius, double thickness, const Rgba& color);
    // Left-to-right and top-to-bottom gradients over the whole canvas.
    void HorizontalGradient(const Rgba& left, const Rgba& right);
    void VerticalGradient(const Rgba& top, const Rgba& bottom);
    // `inner` at the centre, `outer` from `radius` outwards.
    void RadialGradient(double cx, double cy, double radius, const Rgba& inner, const Rgba& outer);
    void Checkerboard(int cell, const Rgba& even, const Rgba& odd);
    // Adds a repeatable pseudo-random offset in [-amount, amount] to each
    // colour component (alpha untouched): gives pictures the texture of a
    // photograph, which matters for realistic JPEG sizes and decode times.
    void AddNoise(uint32_t seed, int amount);

private:
    size_t RowOffset(int y) const { return static_cast<size_t>(y) * width * channels; }
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }

    int width = 0;
    int height = 0;
    int channels = 4;
    std::vector<uint8_t> pixels;
};

} // namespace zotools
