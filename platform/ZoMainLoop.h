#pragma once

// The main loop: each pass takes at most ONE pending event, then renders a
// frame. The queue is never drained in one go, so every event costs a frame;
// the frame rate is paced by ZoFrameSync (swaps synchronised to the display,
// or a limit at its refresh rate).
class ZoMainLoop {
public:
    // The work of one frame (the application's Frame); answers true.
    using FrameFunction = bool (*)();

    static void SetFrameFunction(FrameFunction function) { frame = function; }
    // Context current, the frame's work, a requested screenshot, buffers
    // swapped, context released, then the pacing wait.
    static void RenderFrame();
    // One pass; answers false, without a frame, once the window's quit flag
    // is set.
    static bool RunPass();
    // Passes until the quit flag is set.
    static void Run();

private:
    inline static FrameFunction frame = nullptr;
};
