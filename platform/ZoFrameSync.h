#pragma once

#include "platform/ZoFramePacer.h"

// The frame pacing of the running program: swaps synchronised to the display
// (adaptive where the driver offers it), otherwise a frame limit at the
// display's refresh rate. Until Start nothing is paced.
//
// The main loop takes one event per frame: while events are waiting, the
// swaps are not synchronised and the limit does not wait, so that a stream
// of pointer moves never queues up behind the display's refresh.
class ZoFrameSync {
public:
    // With the OpenGL context current. `synchronise` false: no
    // synchronisation and no limit (benchmarks). Logs what it chose.
    static void Start(bool synchronise);
    // Back to no pacing at all (and a swap interval of 0).
    static void Stop();
    // Just before each buffer swap, with the context current.
    static void BeforeSwap();
    // After each buffer swap: waits as the pacer says, or until an event
    // arrives.
    static void AfterSwap();

    static const ZoFramePacer& Pacer() { return pacer; }
    // The refresh period of the window's display in microseconds (60 Hz when
    // the display does not say).
    static int64_t RefreshPeriod();

private:
    inline static ZoFramePacer pacer;
    // The swap interval given to the driver when synchronised (-1 adaptive,
    // 1 plain), 0 without synchronisation.
    inline static int syncInterval = 0;
    // Synchronisation is off while events are waiting.
    inline static bool catchingUp = false;
};
