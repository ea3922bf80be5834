#pragma once

// The main loop: each pass takes at most ONE pending event, then renders a
// frame. The queue is never drained in one go, so every event costs a frame;
// nothing limits the frame rate but the buffer swaps.
class ZoMainLoop {
public:
    // The work of one frame (the application's Frame); answers true.
    using FrameFunction = bool (*)();

    static void SetFrameFunction(FrameFunction function) { frame = function; }
    // Context current, the frame's work, buffers swapped, context released.
    static void RenderFrame();
    // One pass; answers false, without a frame, once the window's quit flag
    // is set.
    static bool RunPass();
    // Passes until the quit flag is set.
    static void Run();

private:
    inline static FrameFunction frame = nullptr;
};
