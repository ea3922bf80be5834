/*
 * Wraps SDL's OpenGL calls around one static window and context pair. RequestPixelFormat sets the
 * attributes from a two-entry table before the window is created, and Initialize then makes the
 * context current and shows the window. The other calls act only while a context exists. Destroy
 * clears both pointers, and Initialize calls it first, so initialising again deletes any earlier
 * context.
 */
#include "platform/ZoOpenGLContext.h"

#include "foundation/ZoLog.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_opengl.h>

#include <cstring>

namespace {

struct PixelFormat {
    int depthBits;
    int stencilBits;
};

const PixelFormat kPixelFormats[] = {{32, 32}, {24, 8}};

const char* GLText(GLenum name) {
    return reinterpret_cast<const char*>(glGetString(name));
}

bool IsSystemVendor(const char* vendor) {
    return vendor && std::strcmp(vendor, "Microsoft Corporation") == 0;
}

} // namespace

int ZoOpenGLContext::PixelFormatCount() {
    return int(sizeof(kPixelFormats) / sizeof(kPixelFormats[0]));
}

void ZoOpenGLContext::RequestPixelFormat(int attempt) {
    const PixelFormat& format = kPixelFormats[attempt];
    // Resetting first clears the attributes of an earlier attempt, so each attempt asks only for
    // its own format.
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, format.depthBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, format.stencilBits);
}

void ZoOpenGLContext::Initialize(SDL_Window* handle) {
    Destroy();
    window = handle;
    // A null window leaves the context null, so MakeCurrent, Release and SwapBuffers then do
    // nothing.
    if (!window) {
        Log("[ZoOpenGLContext::Initialize(void* handle)] Unable to create the context.\n");
        return;
    }
    context = SDL_GL_CreateContext(window);
    if (!context || SDL_GL_MakeCurrent(window, context) != 0) {
        Log("[ZoOpenGLContext::Initialize(void* handle)] Unable to create the context.\n");
        Log("[ZoOpenGLContext::Initialize(void* handle)] %s\n", SDL_GetError());
    }
    // The window is shown even when creating or binding the context failed.
    SDL_ShowWindow(window);
}

void ZoOpenGLContext::MakeCurrent() {
    if (context)
        SDL_GL_MakeCurrent(window, context);
}

void ZoOpenGLContext::Release() {
    if (context)
        SDL_GL_MakeCurrent(window, nullptr);
}

void ZoOpenGLContext::SwapBuffers() {
    if (context)
        SDL_GL_SwapWindow(window);
}

void ZoOpenGLContext::Destroy() {
    if (context) {
        // The context is unbound before it is deleted, so it is never current while it is being
        // destroyed.
        SDL_GL_MakeCurrent(window, nullptr);
        SDL_GL_DeleteContext(context);
    }
    context = nullptr;
    window = nullptr;
}

// Both strings must match exactly; a null renderer answers false even when the vendor is the
// system's.
bool ZoOpenGLContext::IsRefusedDriver(const char* vendor, const char* renderer) {
    return IsSystemVendor(vendor) && renderer && std::strcmp(renderer, "GDI Generic") == 0;
}

bool ZoOpenGLContext::IsCurrentDriverRefused() {
    if (!context)
        return false;
    const char* vendor = GLText(GL_VENDOR);
    // The renderer string matters only for the system's own driver.
    const char* renderer = IsSystemVendor(vendor) ? GLText(GL_RENDERER) : nullptr;
    return IsRefusedDriver(vendor, renderer);
}
