#pragma once

#include <ctime>
#include <string>

// Screenshots: the frame as shown, saved as a PNG file into the
// "Screenshots" folder of the game's documents folder.
class ZoScreenshot {
public:
    // The next frame is saved once it is drawn (the F12 key).
    static void Request() { requested = true; }
    static bool IsRequested() { return requested; }
    // Called by the main loop between a frame's drawing and its swap: saves
    // the frame when one was requested.
    static void TakeIfRequested();
    // Saves the frame drawn so far (the OpenGL context current). Answers the
    // file's path, or an empty text on failure; one log line either way.
    static std::string Take();
    // "Screenshot 2026-12-31 23-59-07.png" for that local time; `count` > 1
    // adds " (count)" for a second picture in the same second.
    static std::string FileName(const std::tm& time, int count);

private:
    inline static bool requested = false;
};
