#pragma once

#include <cstdint>

// Decides how long the main loop waits after each buffer swap, so that a
// static screen does not keep a processor busy. Pure arithmetic on the
// times it is given (microseconds of a steady clock).
//
// Synchronised swaps already wait for the display; the pacer then only
// watches: when the swaps come much faster than the display's refresh (the
// driver accepted the swap interval but ignores it, as an X server without
// a screen does), it starts limiting. Without synchronisation it limits from
// the start. Limiting holds the frames to one per refresh period.
// The driver's synchronisation is turned off while events are waiting (see
// ZoFrameSync), for the same reason as the limit.
class ZoFramePacer {
public:
    enum Mode {
        // No limit at all: as many frames as the machine can draw.
        UNPACED,
        // Swaps synchronised by the driver; the limit starts when they
        // turn out not to be.
        SYNCHRONISED,
        // One frame per period.
        LIMITED,
    };

    // Frames watched before the synchronisation is judged.
    static constexpr int WATCHED_FRAMES = 30;

    void Configure(Mode mode, int64_t periodMicros);
    // After a swap at time `now`: the microseconds to wait before the next
    // frame begins (0 for none). The main loop takes one event per frame, so
    // while events are waiting the frames follow each other without a wait
    // (the player's input is never held back behind a queue); the watch and
    // the rhythm start afresh afterwards.
    int64_t AfterSwap(int64_t now, bool eventsWaiting = false);

    Mode CurrentMode() const { return mode; }
    int64_t Period() const { return period; }

private:
    void Watch(int64_t now);
    int64_t Limit(int64_t now);

    Mode mode = UNPACED;
    int64_t period = 0;
    // LIMITED: when the last frame was allowed to begin; 0 before the first.
    int64_t nextFrame = 0;
    // SYNCHRONISED: the start of the frames being watched and their count.
    int64_t watchStart = 0;
    int watchedFrames = -1;
};
