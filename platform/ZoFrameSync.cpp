/*
 * Connects the pacer's arithmetic to SDL. Start reads the display's refresh period, asks the
 * driver for a swap interval and picks the pacer's mode from the answer. BeforeSwap and AfterSwap
 * then run around every buffer swap. BeforeSwap turns the driver's synchronisation off and on as
 * events come and go. AfterSwap gives the pacer the steady-clock time and sleeps on the event
 * queue for as long as it says.
 */
#include "platform/ZoFrameSync.h"

#include "foundation/ZoLog.h"
#include "platform/ZoOpenGLContext.h"

#include <SDL2/SDL.h>

#include <chrono>
#include <initializer_list>

namespace {

const int kFallbackRefreshHz = 60;

int64_t NowMicros() {
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

// Adaptive synchronisation (a late frame is shown at once instead of waiting
// for the next refresh) first, plain synchronisation next; 0 for none.
int RequestSynchronisation() {
    // SDL_GL_SetSwapInterval answers 0 when the driver accepts the interval; a driver without
    // adaptive synchronisation refuses -1, and the loop then tries 1.
    for (int interval : {-1, 1}) {
        if (SDL_GL_SetSwapInterval(interval) == 0)
            return interval;
    }
    return 0;
}

bool EventsWaiting() {
    if (!SDL_WasInit(SDL_INIT_EVENTS))
        return false;
    SDL_PumpEvents();
    // A null buffer with SDL_PEEKEVENT only counts the queued events of every type and leaves them
    // in the queue, for the main loop to take one per frame.
    return SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0;
}

} // namespace

int64_t ZoFrameSync::RefreshPeriod() {
    SDL_DisplayMode mode;
    SDL_Window* window = ZoOpenGLContext::Window();
    const int display = window ? SDL_GetWindowDisplayIndex(window) : 0;
    int hz = kFallbackRefreshHz;
    // A negative display index means SDL could not tell the window's display, so display 0 is
    // asked instead.
    if (SDL_GetCurrentDisplayMode(display < 0 ? 0 : display, &mode) == 0 && mode.refresh_rate > 0)
        hz = mode.refresh_rate;
    // hz is at least 1 here; 60 Hz gives 16666 us, the remainder dropped.
    return 1000000 / hz;
}

void ZoFrameSync::Start(bool synchronise) {
    const int64_t period = RefreshPeriod();
    catchingUp = false;
    if (!synchronise) {
        SDL_GL_SetSwapInterval(0);
        syncInterval = 0;
        pacer.Configure(ZoFramePacer::UNPACED, period);
        Log("[ZoFrameSync::Start] Frames not paced.\n");
        return;
    }
    syncInterval = ZoOpenGLContext::HasContext() ? RequestSynchronisation() : 0;
    pacer.Configure(syncInterval ? ZoFramePacer::SYNCHRONISED : ZoFramePacer::LIMITED, period);
    const char* kind = syncInterval < 0 ? "synchronised (adaptive)" : "synchronised";
    Log("[ZoFrameSync::Start] Swaps %s; frames limited to one per %lld us when they are not.\n",
        syncInterval ? kind : "not synchronised", static_cast<long long>(period));
}

void ZoFrameSync::Stop() {
    if (ZoOpenGLContext::HasContext())
        SDL_GL_SetSwapInterval(0);
    syncInterval = 0;
    catchingUp = false;
    pacer.Configure(ZoFramePacer::UNPACED, 0);
}

void ZoFrameSync::BeforeSwap() {
    if (pacer.CurrentMode() != ZoFramePacer::SYNCHRONISED || !ZoOpenGLContext::HasContext())
        return;
    const bool waiting = EventsWaiting();
    // The driver is called only when the state changes, and catchingUp follows only an accepted
    // interval, so a refused switch is tried again at the next swap.
    if (waiting != catchingUp && SDL_GL_SetSwapInterval(waiting ? 0 : syncInterval) == 0)
        catchingUp = waiting;
}

void ZoFrameSync::AfterSwap() {
    if (pacer.CurrentMode() == ZoFramePacer::UNPACED)
        return;
    const ZoFramePacer::Mode before = pacer.CurrentMode();
    // catchingUp is only ever set in SYNCHRONISED mode; in LIMITED mode the queue itself is
    // checked, and the short-circuit avoids pumping twice.
    const int64_t wait = pacer.AfterSwap(NowMicros(), catchingUp || EventsWaiting());
    if (before == ZoFramePacer::SYNCHRONISED && pacer.CurrentMode() == ZoFramePacer::LIMITED)
        Log("[ZoFrameSync::AfterSwap] The swaps are not synchronised; frames limited.\n");
    // An event cuts the wait short: it is handled in the next frame at once.
    if (wait > 0)
        SDL_WaitEventTimeout(nullptr, int((wait + 999) / 1000));
}
