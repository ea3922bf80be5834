#pragma once

#include <cstdint>

struct SDL_Surface;

// The program's icon, drawn in code so that it needs no file: a teal disc
// in a golden ring, crossed by a golden zig-zag.
class ZoWindowIcon {
public:
    static constexpr int SIZE = 32;

    // The icon for the numeric id the window carries: the program's own for
    // `programId`, null (the system's default icon) for any other. The
    // caller frees the surface.
    static SDL_Surface* Create(uint16_t id, uint16_t programId);
    // Straight RGBA bytes of pixel (x, y), y from the top.
    static uint32_t PixelRGBA(int x, int y);
};
