#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct SDL_Window;

namespace zotest {

// One RGBA pixel read back from the frame buffer.
struct Pixel {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Pixel& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    bool operator!=(const Pixel& o) const { return !(*this == o); }
    // True when every channel differs by at most `tolerance`.
    bool Near(const Pixel& o, int tolerance) const;
    std::string ToString() const;
};

// An SDL2 window with an OpenGL compatibility context (fixed-function GL 1.x),
// double-buffered, 8 bits per channel, 24 depth bits and 8 stencil bits, for tests
// that draw and read the result back. The context is current after construction.
// Under Xvfb run with LIBGL_ALWAYS_SOFTWARE=1.
//
//   zotest::GLTestWindow window(64, 64);
//   ASSERT_TRUE(window.Ok()) << window.Error();
//   ... draw ...
//   zotest::Pixel p = window.ReadPixel(10, 10);   // x, y from the bottom left
class GLTestWindow {
public:
    // `visible` false creates a hidden window (drawing into the back buffer and
    // reading it back works the same).
    GLTestWindow(int width = 64, int height = 64, bool visible = false);
    ~GLTestWindow();
    GLTestWindow(const GLTestWindow&) = delete;
    GLTestWindow& operator=(const GLTestWindow&) = delete;

    bool Ok() const { return context != nullptr; }
    const std::string& Error() const { return error; }
    int Width() const { return width; }
    int Height() const { return height; }
    SDL_Window* Window() const { return window; }

    void MakeCurrent();
    // Sets viewport to the whole window, clears colour and depth to `r,g,b,a`
    // (0..1), and loads identity projection and model-view matrices.
    void Reset(float r = 0, float g = 0, float b = 0, float a = 1);
    // Waits for the GL to finish (glFinish) so that reads see every draw.
    void Finish();
    void Swap();

    // Reads the back buffer (the one drawn into) with glReadPixels: x and y in
    // window pixels, origin at the bottom left as in OpenGL.
    Pixel ReadPixel(int x, int y);
    // Same, with y counted from the top (window / picture convention).
    Pixel ReadPixelTopDown(int x, int y) { return ReadPixel(x, height - 1 - y); }
    // The whole back buffer, RGBA, bottom row first (width * height * 4 bytes).
    std::vector<uint8_t> ReadAll();
    // Number of pixels within `tolerance` of `colour` in the rectangle
    // [x, x+w) x [y, y+h) (bottom-left origin).
    int CountPixels(const Pixel& colour, int x, int y, int w, int h, int tolerance = 0);
    // Writes the back buffer as a binary PPM (handy when a test fails).
    bool SavePPM(const std::string& path);

    // GL_VENDOR / GL_RENDERER of the context, empty when there is none.
    std::string Vendor() const;
    std::string Renderer() const;

private:
    int width;
    int height;
    SDL_Window* window = nullptr;
    void* context = nullptr;
    std::string error;
};

} // namespace zotest
