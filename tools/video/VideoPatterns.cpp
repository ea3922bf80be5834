/*
 * Paints the test and demo video patterns into YCbCr frames through YCbCrFrame::Set. The "index"
 * and "extremes" patterns use fixed YCbCr colours: the padding first, then the picture area. The
 * "opening" and "ending" scenes compute an RGB colour for each picture pixel from a sea-view
 * description that changes over the frames, and convert it to BT.601 studio range. PatternNamed
 * maps a name to one of these painters.
 */
#include "tools/video/VideoPatterns.h"

#include <algorithm>
#include <cmath>

namespace zotools {

YCbCr IndexColour(int index) {
    // The chroma step cycles 0 to 3 every 24 frames, so the colours repeat every 96 frames. For
    // example, index 25 gives luma 32, cb 112, cr 144.
    const int step = (index / 24) % 4;
    return {uint8_t(24 + (index % 24) * 8), uint8_t(96 + step * 16), uint8_t(160 - step * 16)};
}

YCbCr PaddingColour() {
    return {235, 16, 240};
}

const YCbCr* ExtremeBands() {
    static const YCbCr bands[4] = {
        {255, 128, 255}, // red far above 255
        {0, 128, 0},     // red and blue far below 0, green above
        {255, 255, 128}, // blue far above 255
        {16, 255, 255},  // green far below 0
    };
    return bands;
}

namespace {

// x0 and x1 are columns relative to the picture's left edge, and every picture row is filled.
void FillPicture(const VideoSpec& spec, YCbCrFrame& frame, const YCbCr& colour, int x0, int x1) {
    for (int row = spec.offsetY; row < spec.offsetY + spec.height; ++row)
        for (int x = spec.offsetX + x0; x < spec.offsetX + x1; ++x)
            frame.Set(x, row, colour.y, colour.cb, colour.cr);
}

void FillFrame(YCbCrFrame& frame, const YCbCr& colour) {
    for (int row = 0; row < frame.height; ++row)
        for (int x = 0; x < frame.width; ++x)
            frame.Set(x, row, colour.y, colour.cb, colour.cr);
}

struct Rgb {
    double r, g, b;
};

Rgb Mix(const Rgb& a, const Rgb& b, double t) {
    // t is clamped so the result never goes beyond either end. For example, t=0.25 between 0 and
    // 100 gives 25.
    t = std::clamp(t, 0.0, 1.0);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

uint8_t Byte(double v) {
    // Rounds, then clamps: 255.6 becomes 255, and -0.4 becomes 0.
    return uint8_t(std::clamp(std::lround(v), 0L, 255L));
}

// BT.601 studio range.
void SetRgb(YCbCrFrame& frame, int x, int row, const Rgb& c) {
    // RGB is taken in 0..255. White gives luma 16 + 219.859*255/256 ≈ 235 and chroma 128, because
    // the chroma weights sum to zero.
    double y = 16.0 + (65.738 * c.r + 129.057 * c.g + 25.064 * c.b) / 256.0;
    double cb = 128.0 + (-37.945 * c.r - 74.494 * c.g + 112.439 * c.b) / 256.0;
    double cr = 128.0 + (112.439 * c.r - 94.154 * c.g - 18.285 * c.b) / 256.0;
    frame.Set(x, row, Byte(y), Byte(cb), Byte(cr));
}

// A sea view: sky, sun (centre height `sunY`, a fraction of the picture),
// sea with glints and a boat at `boatX`; `light` darkens everything.
struct SeaView {
    Rgb skyTop, skyLow;
    // skyTop and skyLow are the ends of the sky gradient. stars is the strength of the star
    // speckle, and light is the factor applied to the final colour.
    double sunY, boatX, light, stars;
};

// u and v are fractions of the picture's width and height, with v = 0 at the top; the horizon lies
// at 0.62.
Rgb SeaPixel(const SeaView& view, double u, double v, int index) {
    const double horizon = 0.62;
    Rgb c;
    if (v < horizon) {
        c = Mix(view.skyTop, view.skyLow, v / horizon);
        // The product of two fast sines crosses 0.995 only at scattered points, which gives a
        // fixed star field.
        double star = std::sin(u * 913.0) * std::sin(v * 577.0);
        if (view.stars > 0 && star > 0.995)
            c = Mix(c, {255, 250, 230}, view.stars);
        double du = (u - 0.66) * 1.78, dv = v - view.sunY;
        double d = std::sqrt(du * du + dv * dv);
        // Inside the disc the colour runs from rim to paler centre. In the halo the weight falls
        // off with distance, e.g. d = 0.12 gives (0.16-0.12)/0.16 = 0.25.
        if (d < 0.08)
            c = Mix({255, 214, 140}, {255, 244, 200}, 1.0 - d / 0.08);
        else if (d < 0.16)
            c = Mix(c, {255, 190, 120}, (0.16 - d) / 0.16);
    } else {
        double depth = (v - horizon) / (1.0 - horizon);
        c = Mix({42, 75, 98}, {20, 40, 58}, depth);
        // The index term moves the glints from frame to frame. The glint column around the sun
        // widens and fades with depth.
        double glint = std::sin(u * 40.0 + index * 0.35 + depth * 25.0);
        if (std::abs(u - 0.66) < 0.08 + depth * 0.1 && glint > 0.7)
            c = Mix(c, {250, 200, 130}, 0.6 * (1.0 - depth));
        const double boatV = horizon + 0.05;
        if (std::abs(u - view.boatX) < 0.06 && v > boatV - 0.012 && v < boatV + 0.015)
            c = {40, 30, 25};
    }
    // The mast and sail are tested after both branches, so they can rise above the horizon into
    // the sky.
    if (v < horizon + 0.05 && v > horizon - 0.14 && std::abs(u - view.boatX - 0.005) < 0.004)
        c = {40, 30, 25}; // the mast
    // The sail narrows toward the top: it is 0.04 wide at horizon+0.037 and 0 at horizon-0.12,
    // which is 0.157 higher.
    if (v < horizon + 0.037 && v > horizon - 0.12 && u > view.boatX - 0.002 &&
        u < view.boatX + 0.04 * (1.0 - (horizon + 0.037 - v) / 0.157) && v < horizon + 0.037)
        c = Mix(c, {239, 227, 200}, 0.9); // the sail
    return {c.r * view.light, c.g * view.light, c.b * view.light};
}

void PaintSea(const SeaView& view, int index, const VideoSpec& spec, YCbCrFrame& frame) {
    // Only the picture is painted; the padding keeps the black that Resize set.
    for (int row = 0; row < spec.height; ++row)
        for (int x = 0; x < spec.width; ++x)
            SetRgb(frame, spec.offsetX + x, spec.offsetY + row,
                   SeaPixel(view, double(x) / spec.width, double(row) / spec.height, index));
}

// Fades in over the first second and out over the last.
double Fade(int index, const VideoSpec& spec) {
    double fps = double(spec.fpsNumerator) / spec.fpsDenominator;
    // index+1 keeps the first frame from being fully black. At 25 fps, frames 0 and the last both
    // get 0.04, while frames more than a second from either end get 1.
    double in = (index + 1) / fps, out = (spec.frames - index) / fps;
    return std::clamp(std::min(in, out), 0.0, 1.0);
}

} // namespace

void PaintIndex(int index, const VideoSpec& spec, YCbCrFrame& frame) {
    FillFrame(frame, PaddingColour());
    FillPicture(spec, frame, IndexColour(index), 0, spec.width);
}

void PaintExtremes(int, const VideoSpec& spec, YCbCrFrame& frame) {
    FillFrame(frame, PaddingColour());
    // Band edges use integer division. Width 10 gives 0, 2, 5, 7, 10, so together the bands cover
    // every column.
    for (int band = 0; band < 4; ++band)
        FillPicture(spec, frame, ExtremeBands()[band], spec.width * band / 4,
                    spec.width * (band + 1) / 4);
}

// Dawn over the sea: the sun rises, the boat sails in.
void PaintOpening(int index, const VideoSpec& spec, YCbCrFrame& frame) {
    // max(1, …) avoids dividing by zero for a single frame; t runs from 0 on the first frame to 1
    // on the last.
    double t = double(index) / std::max(1, spec.frames - 1);
    SeaView view{Mix({20, 24, 60}, {60, 110, 170}, t),
                 Mix({120, 60, 70}, {240, 170, 110}, t),
                 0.70 - 0.30 * t,
                 0.10 + 0.35 * t,
                 Fade(index, spec),
                 1.0 - t};
    PaintSea(view, index, spec, frame);
}

// Dusk: the sun sets, the stars come out, the boat sails away.
void PaintEnding(int index, const VideoSpec& spec, YCbCrFrame& frame) {
    double t = double(index) / std::max(1, spec.frames - 1);
    SeaView view{Mix({60, 90, 150}, {10, 12, 35}, t),
                 Mix({240, 150, 90}, {70, 40, 60}, t),
                 0.45 + 0.30 * t,
                 0.45 + 0.40 * t,
                 Fade(index, spec),
                 t};
    PaintSea(view, index, spec, frame);
}

FramePainter PatternNamed(const std::string& name) {
    if (name == "index")
        return PaintIndex;
    if (name == "extremes")
        return PaintExtremes;
    if (name == "opening")
        return PaintOpening;
    if (name == "ending")
        return PaintEnding;
    // An empty function tests false, which is how the video tool rejects unknown names.
    return FramePainter();
}

} // namespace zotools
