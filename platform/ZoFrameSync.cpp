#include "platform/ZoFrameSync.h"

#include "foundation/ZoLog.h"
#include "platform/ZoOpenGLContext.h"

#include <SDL2/SDL.h>

#include <chrono>
#include <thread>

namespace {

const int kFallbackRefreshHz = 60;

int64_t NowMicros() {
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

// Adaptive synchronisation (a late frame is shown at once instead of waiting
// for the next refresh) first, plain synchronisation next.
const char* RequestSynchronisation() {
    if (SDL_GL_SetSwapInterval(-1) == 0)
        return "adaptive";
    if (SDL_GL_SetSwapInterval(1) == 0)
        return "synchronised";
    return nullptr;
}

} // namespace

int64_t ZoFrameSync::RefreshPeriod() {
    SDL_DisplayMode mode;
    SDL_Window* window = ZoOpenGLContext::Window();
    const int display = window ? SDL_GetWindowDisplayIndex(window) : 0;
    int hz = kFallbackRefreshHz;
    if (SDL_GetCurrentDisplayMode(display < 0 ? 0 : display, &mode) == 0 && mode.refresh_rate > 0)
        hz = mode.refresh_rate;
    return 1000000 / hz;
}

void ZoFrameSync::Start(bool synchronise) {
    const int64_t period = RefreshPeriod();
    if (!synchronise) {
        SDL_GL_SetSwapInterval(0);
        pacer.Configure(ZoFramePacer::UNPACED, period);
        Log("[ZoFrameSync::Start] Frames not paced.\n");
        return;
    }
    const char* kind = ZoOpenGLContext::HasContext() ? RequestSynchronisation() : nullptr;
    pacer.Configure(kind ? ZoFramePacer::SYNCHRONISED : ZoFramePacer::LIMITED, period);
    Log("[ZoFrameSync::Start] Swaps %s; frames limited to one per %lld us when they are not.\n",
        kind ? kind : "not synchronised", static_cast<long long>(period));
}

void ZoFrameSync::Stop() {
    if (ZoOpenGLContext::HasContext())
        SDL_GL_SetSwapInterval(0);
    pacer.Configure(ZoFramePacer::UNPACED, 0);
}

void ZoFrameSync::AfterSwap() {
    const ZoFramePacer::Mode before = pacer.CurrentMode();
    const int64_t wait = pacer.AfterSwap(NowMicros());
    if (before == ZoFramePacer::SYNCHRONISED && pacer.CurrentMode() == ZoFramePacer::LIMITED)
        Log("[ZoFrameSync::AfterSwap] The swaps are not synchronised; frames limited.\n");
    if (wait > 0)
        std::this_thread::sleep_for(std::chrono::microseconds(wait));
}
