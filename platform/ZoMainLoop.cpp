#include "platform/ZoMainLoop.h"

#include "platform/ZoFrameSync.h"
#include "platform/ZoMainWindow.h"
#include "platform/ZoOpenGLContext.h"
#include "platform/ZoScreenshot.h"

#include <SDL2/SDL.h>

namespace {

// Pumps the system's events into the queue and removes the first one.
// (SDL_PollEvent would sometimes answer "nothing" with events still queued:
// it marks the end of each batch with an event of its own.)
bool TakeOneEvent(SDL_Event* event) {
    if (!SDL_WasInit(SDL_INIT_EVENTS))
        return false;
    SDL_PumpEvents();
    return SDL_PeepEvents(event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1;
}

} // namespace

void ZoMainLoop::RenderFrame() {
    ZoOpenGLContext::MakeCurrent();
    if (frame)
        frame();
    ZoScreenshot::TakeIfRequested();
    ZoFrameSync::BeforeSwap();
    ZoOpenGLContext::SwapBuffers();
    ZoOpenGLContext::Release();
    ZoFrameSync::AfterSwap();
}

bool ZoMainLoop::RunPass() {
    ZoMainWindow* window = ZoMainWindow::Instance();
    SDL_Event event;
    if (TakeOneEvent(&event))
        window->HandleEvent(event);
    if (window->quitRequested)
        return false;
    RenderFrame();
    return true;
}

void ZoMainLoop::Run() {
    while (RunPass()) {
    }
}
