#pragma once

#include <cstdint>

// The arithmetic of a frame-sheet animation: a picture cut into equal
// frames that run down a column, then on to the next column. Every result
// stays inside the picture; sizes that make no frame give no frame.
class ZoFrameSheet {
public:
    // Frames of frameWidth x frameHeight in a picture of width x height:
    // whole rows times whole columns; 0 when a frame size is not positive
    // or the picture is smaller than one frame.
    static int32_t FrameCount(uint32_t width, uint32_t height, int32_t frameWidth,
                              int32_t frameHeight);
    // Frames in one column. Counted from the picture's height (not the
    // larger allocated texture), so that no frame is taken from outside the
    // picture; 0 for a frame height that is not positive.
    static uint32_t FramesPerColumn(uint32_t height, int32_t frameHeight);
    // The top-left pixel of frame `index`.
    static void SourceOf(int32_t index, uint32_t framesPerColumn, int32_t frameWidth,
                         int32_t frameHeight, int32_t* x, int32_t* y);
    // Whole frames elapsed after `microseconds` at `fps` frames a second; 0
    // for a rate that is not a positive number.
    static uint32_t ElapsedFrames(uint64_t microseconds, float fps);
};
