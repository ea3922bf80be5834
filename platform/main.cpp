// The program's entry: brings the engine up in a fixed order, runs the main
// loop until the window is closed, and takes everything down again.
#include "foundation/ZoCore.h"
#include "foundation/ZoLog.h"
#include "game/Application.h"
#include "platform/ZoDisplay.h"
#include "platform/ZoMainLoop.h"
#include "platform/ZoMainWindow.h"
#include "platform/ZoOpenGLContext.h"
#include "platform/ZoStartup.h"
#include "render/ZoRenderer.h"

namespace {

bool ApplicationFrame() {
    return Application::Instance()->Frame();
}

} // namespace

int main(int argc, char** argv) {
    (void)argc;
    // The executable's folder becomes the working directory.
    ZoCore::Instance()->SetExecutablePath(argv[0]);
    // The options choose the window's size from the desktop's.
    ZoDisplay::InitVideo();
    // Names, options and window size, before the log is open.
    Application::Instance();
    ZoStartup::RedirectLog("Backup/logs.txt");
    Log("[main] Zorvane started.\n");

    ZoMainLoop::SetFrameFunction(ApplicationFrame);
    ZoMainWindow* window = ZoMainWindow::Instance();
    window->create();
    window->SetVisible(true);
    ZoOpenGLContext::Initialize(window->Handle());
    ZoRenderer::Instance()->Init();
    ZoStartup::StartInput(window);
    if (ZoStartup::RefuseCurrentRenderer())
        return 1;
    Application::Instance()->Create();

    Log("[main] Main loop started.\n");
    ZoMainLoop::Run();

    // The application releases its textures while the context still exists.
    ZoOpenGLContext::MakeCurrent();
    Application::DestroyInstance();
    Log("[main] Application destroyed.\n");
    window->Close();
    Log("[main] Zorvane ended.\n");
    ZoStartup::CloseLog();
    return 0;
}
