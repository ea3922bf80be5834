/*
 * Saves the current frame. Take reads the drawable's pixels, builds a time-stamped name that no
 * existing file in the documents' Screenshots folder has, and hands the rows to the PNG writer.
 * TakeIfRequested clears the request flag before taking, so a failed attempt is not retried on the
 * next frame.
 */
#include "platform/ZoScreenshot.h"

#include "foundation/ZoLog.h"
#include "platform/ZoDirectory.h"
#include "platform/ZoFile.h"
#include "platform/ZoOpenGLContext.h"
#include "platform/ZoPngWriter.h"
#include "render/ZoFrameReadBack.h"

#include <SDL2/SDL.h>

#include <cstdint>
#include <cstdio>
#include <sys/stat.h>
#include <vector>

namespace {

bool PathExists(const std::string& path) {
    struct stat status;
    return stat(path.c_str(), &status) == 0;
}

// A name no earlier screenshot has taken, in `folder` (with its "/").
std::string NewPath(const std::string& folder) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // Tries counts 1 to 999: a second picture in the same second gets " (2)", and when all of them
    // are taken the empty path makes Take fail.
    for (int count = 1; count < 1000; ++count) {
        const std::string path = folder + ZoScreenshot::FileName(local, count);
        if (!PathExists(path))
            return path;
    }
    return "";
}

} // namespace

std::string ZoScreenshot::FileName(const std::tm& time, int count) {
    char name[64];
    std::strftime(name, sizeof(name), "Screenshot %Y-%m-%d %H-%M-%S", &time);
    std::string text = name;
    if (count > 1)
        text += " (" + std::to_string(count) + ")";
    return text + ".png";
}

void ZoScreenshot::TakeIfRequested() {
    if (!requested)
        return;
    requested = false;
    Take();
}

std::string ZoScreenshot::Take() {
    const std::string folder = ZoFile::DocumentsPath("Screenshots/").CStr();
    int width = 0;
    int height = 0;
    if (SDL_Window* window = ZoOpenGLContext::Window())
        SDL_GL_GetDrawableSize(window, &width, &height);
    std::vector<uint8_t> rgb;
    // The folder is made before the frame is read, so no read-back happens when there is nowhere
    // to save it.
    if (folder.empty() || !ZoDirectory::MakeDirs(folder.c_str()) ||
        !ZoFrameReadBack::ReadRgb(width, height, rgb)) {
        Log("[ZoScreenshot::Take] No screenshot: no frame or no documents folder.\n");
        return "";
    }
    const std::string path = NewPath(folder);
    if (path.empty() || !ZoPngWriter::WriteRgb(path, width, height, rgb.data()))
        return "";
    Log("[ZoScreenshot::Take] Screenshot saved to %s\n", path.c_str());
    return path;
}
