#include "platform/ZoStartup.h"

#include "platform/ZoFile.h"
#include "platform/ZoInputMgr.h"
#include "platform/ZoMainWindow.h"
#include "platform/ZoMessageBox.h"
#include "platform/ZoOpenGLContext.h"
#include "platform/ZoTerminal.h"

#include <cstdio>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

const char* const kDriverRefused = "The driver of you graphic card is not installed. Please check "
                                   "with your hardware device vendor to install/reinstall it";

// Pictures up to a 1024 x 1024 RGBA block come from the heaps, and a heap
// gives back its free top only beyond 256 MiB: a scene with 2048-pixel faces
// frees 96 MiB of textures when it is left, which the next one takes again
// (a heap gives back all of its free top once over the threshold).
const int kMapThreshold = 4 << 20;
const int kTrimThreshold = 256 << 20;

} // namespace

void ZoStartup::KeepFreedMemory() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, kMapThreshold);
    mallopt(M_TRIM_THRESHOLD, kTrimThreshold);
#endif
}

bool ZoStartup::RedirectLog(const ZoString& path) {
    const ZoPath resolved = ZoFile::ResolvePath(path);
    if (resolved.IsEmpty())
        return false;
    // freopen closes the stream it was given even when the new file does not
    // open, so try the file first.
    FILE* probe = std::fopen(resolved.CStr(), "a+");
    if (!probe)
        return false;
    std::fclose(probe);
    ZoTerminal::Keep();
    std::fflush(stdout);
    std::fflush(stderr);
    outRedirected = std::freopen(resolved.CStr(), "a+", stdout) != nullptr;
    errRedirected = std::freopen(resolved.CStr(), "a+", stderr) != nullptr;
    return outRedirected;
}

void ZoStartup::CloseLog() {
    ZoTerminal::Release();
    if (outRedirected)
        std::fclose(stdout);
    if (errRedirected)
        std::fclose(stderr);
    outRedirected = false;
    errRedirected = false;
}

ZoInputMgr* ZoStartup::StartInput(ZoMainWindowBase* window) {
    ZoInputMgr* input = ZoInputMgr::Instance();
    input->SetWindow(window);
    input->Initialise();
    return input;
}

bool ZoStartup::RefuseSoftwareRenderer(const char* vendor, const char* renderer) {
    return ZoOpenGLContext::IsRefusedDriver(vendor, renderer) && Refuse();
}

bool ZoStartup::RefuseCurrentRenderer() {
    return ZoOpenGLContext::IsCurrentDriverRefused() && Refuse();
}

bool ZoStartup::Refuse() {
    ZoMainWindow::Instance()->Close();
    ZoMessageBox::ShowWarning(kDriverRefused);
    return true;
}
