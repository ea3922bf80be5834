#pragma once

#include "platform/ZoFramePacer.h"

// The frame pacing of the running program: swaps synchronised to the display
// (adaptive where the driver offers it), otherwise a frame limit at the
// display's refresh rate. Until Start nothing is paced.
class ZoFrameSync {
public:
    // With the OpenGL context current. `synchronise` false: no
    // synchronisation and no limit (benchmarks). Logs what it chose.
    static void Start(bool synchronise);
    // Back to no pacing at all (and a swap interval of 0).
    static void Stop();
    // After each buffer swap: waits as the pacer says.
    static void AfterSwap();

    static const ZoFramePacer& Pacer() { return pacer; }
    // The refresh period of the window's display in microseconds (60 Hz when
    // the display does not say).
    static int64_t RefreshPeriod();

private:
    inline static ZoFramePacer pacer;
};
