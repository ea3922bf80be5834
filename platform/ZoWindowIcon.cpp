/*
 * Draws the program icon in code. Create fills a SIZE x SIZE RGBA surface pixel by pixel from
 * PixelRGBA, which paints an outer ring, a filled disc and a three-stroke zig-zag. Each pixel's
 * colour comes from distances measured from the pixel's centre.
 */
#include "platform/ZoWindowIcon.h"

#include <SDL2/SDL.h>

#include <cmath>

namespace {

const uint32_t kClear = 0x00000000;
const uint32_t kGold = 0xE8B830FF;
const uint32_t kTeal = 0x1C5C64FF;

// Distance from point (px, py) to the segment (ax, ay)-(bx, by).
float SegmentDistance(float px, float py, float ax, float ay, float bx, float by) {
    const float dx = bx - ax;
    const float dy = by - ay;
    // t is the point's projection onto the segment as a fraction of its length, clamped to 0..1 so
    // that beyond either end the distance is taken to that end point.
    float t = ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy);
    t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    return std::hypot(px - (ax + t * dx), py - (ay + t * dy));
}

// The three strokes of the zig-zag, inside the disc.
bool OnZigZag(float x, float y) {
    const float half = 1.6f;
    return SegmentDistance(x, y, 10, 10, 22, 10) < half ||
           SegmentDistance(x, y, 22, 10, 10, 22) < half ||
           SegmentDistance(x, y, 10, 22, 22, 22) < half;
}

} // namespace

uint32_t ZoWindowIcon::PixelRGBA(int x, int y) {
    const float cx = x + 0.5f;
    const float cy = y + 0.5f;
    const float radius = std::hypot(cx - SIZE / 2.0f, cy - SIZE / 2.0f);
    // Beyond radius 15.5 the pixel is transparent; between 13 and 15.5 it is the ring; inside, the
    // zig-zag is drawn over the disc colour.
    if (radius > 15.5f)
        return kClear;
    if (radius > 13.0f)
        return kGold;
    return OnZigZag(cx, cy) ? kGold : kTeal;
}

SDL_Surface* ZoWindowIcon::Create(uint16_t id, uint16_t programId) {
    if (id != programId)
        return nullptr;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, SIZE, SIZE, 32, SDL_PIXELFORMAT_RGBA8888);
    if (!surface)
        return nullptr;
    for (int y = 0; y < SIZE; ++y) {
        uint32_t* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) +
                                                    y * surface->pitch);
        for (int x = 0; x < SIZE; ++x)
            row[x] = PixelRGBA(x, y);
    }
    return surface;
}
