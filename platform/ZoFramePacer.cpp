#include "platform/ZoFramePacer.h"

void ZoFramePacer::Configure(Mode newMode, int64_t periodMicros) {
    mode = periodMicros > 0 ? newMode : UNPACED;
    period = periodMicros;
    nextFrame = 0;
    watchedFrames = -1;
}

int64_t ZoFramePacer::AfterSwap(int64_t now, bool eventsWaiting) {
    if (eventsWaiting) {
        watchedFrames = -1;
        nextFrame = 0;
        return 0;
    }
    if (mode == SYNCHRONISED)
        Watch(now);
    return mode == LIMITED ? Limit(now) : 0;
}

// Synchronised swaps cannot come faster than the refresh; twice as fast on
// average means they are not synchronised. Slow frames (a heavy scene)
// prove nothing and keep the watch going.
void ZoFramePacer::Watch(int64_t now) {
    if (watchedFrames < 0) {
        watchStart = now;
        watchedFrames = 0;
        return;
    }
    if (++watchedFrames < WATCHED_FRAMES)
        return;
    if (now - watchStart < WATCHED_FRAMES * period / 2)
        mode = LIMITED;
    watchStart = now;
    watchedFrames = 0;
}

// The frames keep a steady rhythm: a frame a little late is made up by the
// next one. After a stall of more than a period (a long load) the rhythm
// starts afresh from now instead of rushing to catch up.
int64_t ZoFramePacer::Limit(int64_t now) {
    if (nextFrame != 0)
        nextFrame += period;
    if (nextFrame == 0 || now - nextFrame > period)
        nextFrame = now;
    return nextFrame > now ? nextFrame - now : 0;
}
