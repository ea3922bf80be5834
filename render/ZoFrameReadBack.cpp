/*
 * Reads the back buffer with glReadPixels into a tightly packed RGB vector, checks OpenGL's error
 * state for that read only, then reverses the row order so the top row comes first.
 */
#include "render/ZoFrameReadBack.h"

#include "foundation/ZoLog.h"

#include <SDL2/SDL_opengl.h>

#include <algorithm>
#include <cstddef>

namespace {

void FlipRows(std::vector<uint8_t>& pixels, size_t rowBytes, int height) {
    // Swaps row pairs from both ends; an odd height leaves the middle row in place.
    for (int top = 0, bottom = height - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(pixels.begin() + ptrdiff_t(top * rowBytes),
                         pixels.begin() + ptrdiff_t((top + 1) * rowBytes),
                         pixels.begin() + ptrdiff_t(bottom * rowBytes));
}

} // namespace

bool ZoFrameReadBack::ReadRgb(int width, int height, std::vector<uint8_t>& rgb) {
    if (width <= 0 || height <= 0) {
        Log("[ZoFrameReadBack::ReadRgb] No frame of %d x %d pixels.\n", width, height);
        return false;
    }
    const size_t rowBytes = size_t(width) * 3;
    rgb.assign(rowBytes * size_t(height), 0);
    // Pending errors are drained so that the check after glReadPixels reports this read alone.
    while (glGetError() != GL_NO_ERROR) {
    }
    glReadBuffer(GL_BACK);
    // Without this, rows would be padded to 4 bytes: a width of 5 would give 16 bytes per row
    // instead of 15, more than the vector holds.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
    const GLenum error = glGetError();
    if (error != GL_NO_ERROR) {
        Log("[ZoFrameReadBack::ReadRgb] OpenGL error 0x%x.\n", unsigned(error));
        return false;
    }
    // OpenGL's rows start at the bottom.
    FlipRows(rgb, rowBytes, height);
    return true;
}
