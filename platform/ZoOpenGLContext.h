#pragma once

struct SDL_Window;

// The process-wide OpenGL context of the main window (compatibility profile,
// for the fixed-function pipeline). The pixel format is chosen when the
// window is created (X11 picks the visual then): RequestPixelFormat before
// each attempt, best format first.
class ZoOpenGLContext {
public:
    // Number of pixel formats to try: 32-bit depth and stencil first, then
    // the 24-bit depth and 8-bit stencil that every driver offers.
    static int PixelFormatCount();
    // Sets the SDL attributes of format `attempt` (0 .. PixelFormatCount()-1).
    static void RequestPixelFormat(int attempt);

    // Creates the context for `window` and makes it current. Failures are
    // logged; the program then goes on and draws nothing.
    static void Initialize(SDL_Window* window);
    static void MakeCurrent();
    static void Release();
    static void SwapBuffers();
    // Deletes the context (before its window is destroyed).
    static void Destroy();

    static SDL_Window* Window() { return window; }
    static void* Context() { return context; }
    static bool HasContext() { return context != nullptr; }

    // The system's software renderer refuses to run the game: vendor exactly
    // "Microsoft Corporation" and renderer exactly "GDI Generic". Null strings
    // (no context) are not refused.
    static bool IsRefusedDriver(const char* vendor, const char* renderer);
    // The same test on the strings of the current context.
    static bool IsCurrentDriverRefused();

private:
    inline static SDL_Window* window = nullptr;
    inline static void* context = nullptr;
};
