/*
 * Wraps an SDL window and an OpenGL compatibility context for tests that check pixels. The
 * constructor records the first failure in `error` and stops, leaving `context` null. Every GL
 * method then checks the context and does nothing or returns zeros, so a failed window gives test
 * failures instead of crashes. Every read waits with glFinish and takes the back buffer, bottom
 * row first, as OpenGL stores it.
 */
#include "GLTestWindow.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_opengl.h>

#include <cstdio>
#include <cstdlib>

namespace zotest {

bool Pixel::Near(const Pixel& o, int tolerance) const {
    // The channels are promoted to int before subtracting, so a difference is signed and cannot
    // wrap.
    return std::abs(r - o.r) <= tolerance && std::abs(g - o.g) <= tolerance &&
           std::abs(b - o.b) <= tolerance && std::abs(a - o.a) <= tolerance;
}

std::string Pixel::ToString() const {
    char text[48];
    std::snprintf(text, sizeof(text), "(%d, %d, %d, %d)", r, g, b, a);
    return text;
}

namespace {

void RequestCompatibilityContext() {
    // Resetting first stops attributes set for an earlier window from carrying over to this one.
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    // Software Mesa under Xvfb offers no 32-bit depth buffer.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}

} // namespace

GLTestWindow::GLTestWindow(int w, int h, bool visible) : width(w), height(h) {
    // Video is started only if it is not running yet, and it is never shut down here.
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            error = std::string("SDL video: ") + SDL_GetError();
            return;
        }
    }
    // One extra reference on SDL's GL library for the whole process, so that
    // destroying the last GL window does not unload the driver (see below).
    static const bool driverHeld = SDL_GL_LoadLibrary(nullptr) == 0;
    (void)driverHeld;
    // The attributes are set before the window is created, because SDL uses them when it creates
    // the window.
    RequestCompatibilityContext();
    Uint32 flags = SDL_WINDOW_OPENGL | (visible ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN);
    window = SDL_CreateWindow("zorvane test", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                              width, height, flags);
    if (!window) {
        error = std::string("SDL window: ") + SDL_GetError();
        return;
    }
    context = SDL_GL_CreateContext(window);
    if (!context) {
        error = std::string("GL context: ") + SDL_GetError();
        return;
    }
    MakeCurrent();
    // The new context is current and cleared when the constructor returns.
    Reset();
}

GLTestWindow::~GLTestWindow() {
    // The context is deleted before the window it was made for.
    if (context)
        SDL_GL_DeleteContext(context);
    if (window)
        SDL_DestroyWindow(window);
    // The video subsystem and the GL library stay loaded: unloading the GL
    // driver leaves its own never-freed blocks in an unknown module, which
    // the leak checker can no longer attribute (and suppress).
}

void GLTestWindow::MakeCurrent() {
    if (context)
        SDL_GL_MakeCurrent(window, context);
}

void GLTestWindow::Reset(float r, float g, float b, float a) {
    if (!context)
        return;
    glViewport(0, 0, width, height);
    glClearColor(r, g, b, a);
    glClearDepth(1.0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Each of the three matrix stacks is set to identity, ending with MODELVIEW selected for the
    // caller's drawing.
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_TEXTURE);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

void GLTestWindow::Finish() {
    if (context)
        glFinish();
}

void GLTestWindow::Swap() {
    if (window)
        SDL_GL_SwapWindow(window);
}

Pixel GLTestWindow::ReadPixel(int x, int y) {
    Pixel p;
    // Outside the window or without a context, the result is all zero, alpha included, which tells
    // it apart from opaque black.
    if (!context || x < 0 || y < 0 || x >= width || y >= height)
        return p;
    glFinish();
    // Alignment 1 keeps rows packed with no padding, whatever the width.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    unsigned char rgba[4] = {0, 0, 0, 0};
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    p.r = rgba[0];
    p.g = rgba[1];
    p.b = rgba[2];
    p.a = rgba[3];
    return p;
}

std::vector<uint8_t> GLTestWindow::ReadAll() {
    // Sized before the context check, so a window without a context still gives width * height * 4
    // zero bytes.
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4, 0);
    if (!context)
        return pixels;
    glFinish();
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

int GLTestWindow::CountPixels(const Pixel& colour, int x, int y, int w, int h, int tolerance) {
    // One read of the whole buffer serves every pixel counted.
    std::vector<uint8_t> all = ReadAll();
    int count = 0;
    for (int row = y; row < y + h; ++row) {
        for (int col = x; col < x + w; ++col) {
            // Parts of the rectangle outside the window are skipped, not clamped.
            if (row < 0 || col < 0 || row >= height || col >= width)
                continue;
            // Rows are stored bottom first, `width` pixels each: row 2, column 3 of a 64-wide
            // window starts at byte (2 * 64 + 3) * 4 = 524.
            const uint8_t* q = &all[(static_cast<size_t>(row) * width + col) * 4];
            Pixel p;
            p.r = q[0];
            p.g = q[1];
            p.b = q[2];
            p.a = q[3];
            if (p.Near(colour, tolerance))
                ++count;
        }
    }
    return count;
}

bool GLTestWindow::SavePPM(const std::string& path) {
    std::vector<uint8_t> all = ReadAll();
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    std::fprintf(file, "P6\n%d %d\n255\n", width, height);
    // A PPM lists its top row first, so the rows are written from the last one read down, with
    // only the three colour bytes of each pixel.
    for (int row = height - 1; row >= 0; --row) {
        for (int col = 0; col < width; ++col)
            std::fwrite(&all[(static_cast<size_t>(row) * width + col) * 4], 1, 3, file);
    }
    // Returns false if the file could not be opened or could not be closed.
    return std::fclose(file) == 0;
}

std::string GLTestWindow::Vendor() const {
    const GLubyte* text = context ? glGetString(GL_VENDOR) : nullptr;
    return text ? reinterpret_cast<const char*>(text) : "";
}

std::string GLTestWindow::Renderer() const {
    const GLubyte* text = context ? glGetString(GL_RENDERER) : nullptr;
    return text ? reinterpret_cast<const char*>(text) : "";
}

} // namespace zotest
