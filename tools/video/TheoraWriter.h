#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace zotools {

// A 4:2:0 frame as Theora takes it: the luma plane frameWidth x frameHeight
// and the chroma planes at half size, top row first.
struct YCbCrFrame {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> y, cb, cr;

    void Resize(int frameWidth, int frameHeight);
    // Sets a luma sample and the chroma of its 2 x 2 block.
    void Set(int x, int y, uint8_t luma, uint8_t blue, uint8_t red);
};

struct VideoSpec {
    int width = 64; // the picture inside the coded frame
    int height = 48;
    int offsetX = 0; // the picture's offset from the frame's top left
    int offsetY = 0;
    int fpsNumerator = 25;
    int fpsDenominator = 1;
    int frames = 25;
    int quality = 63;          // 0 to 63
    int serial = 0x7A56;       // fixed: the output is reproducible
    bool vorbis = false;       // add a muxed Vorbis tone as long as the video
    bool pagePerFrame = false; // end an Ogg page after every frame

    // A picture of width x height at (x, y) in its frame, `frames` frames at
    // `fps` per second; the other fields keep their defaults.
    static VideoSpec Sized(int width, int height, int x, int y, int fps, int frames);

    int FrameWidth() const { return (offsetX + width + 15) / 16 * 16; }
    int FrameHeight() const { return (offsetY + height + 15) / 16 * 16; }
};

// Paints frame `index` in the frame (the whole coded frame, padding included).
using FramePainter = std::function<void(int index, const VideoSpec& spec, YCbCrFrame& frame)>;

// The Ogg Theora file's bytes; empty when libtheoraenc refuses these settings.
std::string EncodeTheora(const VideoSpec& spec, const FramePainter& paint);
bool WriteVideo(const std::string& path, const VideoSpec& spec, const FramePainter& paint);

} // namespace zotools
