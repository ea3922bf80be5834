// The program's entry: reads the command line, brings the engine up in a
// fixed order, runs the main loop until the window is closed, and takes
// everything down again.
#include "foundation/ZoCore.h"
#include "foundation/ZoLog.h"
#include "game/Application.h"
#include "platform/ZoCommandLine.h"
#include "platform/ZoDataFolder.h"
#include "platform/ZoDisplay.h"
#include "platform/ZoFrameSync.h"
#include "platform/ZoMainLoop.h"
#include "platform/ZoMainWindow.h"
#include "platform/ZoOpenGLContext.h"
#include "platform/ZoStartup.h"
#include "platform/ZoTerminal.h"
#include "render/ZoRenderer.h"

#include <string>
#include <unistd.h>

namespace {

bool ApplicationFrame() {
    return Application::Instance()->Frame();
}

std::string ProgramName(const char* argv0) {
    const std::string path = argv0 ? argv0 : "zorvane";
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// --data DIR is relative to the folder the player started from, which the
// core leaves for the executable's.
bool EnterDataFolder(char** argv, const ZoCommandLineOptions& options) {
    const std::string requested = ZoDataFolder::Absolute(options.dataFolder);
    // The executable's folder becomes the working directory.
    ZoCore::Instance()->SetExecutablePath(argv[0]);
    if (ZoDataFolder::Choose(requested))
        return true;
    const ZoCommandLine::Result refused{ZoCommandLine::USAGE_ERROR, options,
                                        "no game data in " + options.dataFolder};
    ZoCommandLine::Report(refused, ProgramName(argv[0]));
    return false;
}

void LogDataFolder() {
    char folder[4096];
    if (getcwd(folder, sizeof(folder)))
        Log("[main] Game data in %s\n", folder);
}

} // namespace

int main(int argc, char** argv) {
    ZoStartup::KeepFreedMemory();
    const ZoCommandLine::Result command = ZoCommandLine::Parse(argc, argv);
    if (command.outcome != ZoCommandLine::RUN)
        return ZoCommandLine::Report(command, ProgramName(argv[0]));
    const ZoCommandLineOptions& options = command.options;
    if (!EnterDataFolder(argv, options))
        return 2;
    // The options choose the window's size from the desktop's.
    ZoDisplay::InitVideo();
    // Names, options and window size, before the log is open; the command
    // line wins over the options.
    Application::Instance()->overrides.Apply(options);
    ZoStartup::RedirectLog("Backup/logs.txt");
    ZoTerminal::CopyLog(options.logToTerminal);
    Log("[main] Zorvane started.\n");
    LogDataFolder();

    ZoMainLoop::SetFrameFunction(ApplicationFrame);
    ZoMainWindow* window = ZoMainWindow::Instance();
    window->create();
    window->SetVisible(true);
    ZoOpenGLContext::Initialize(window->Handle());
    ZoRenderer::Instance()->Init();
    ZoStartup::StartInput(window);
    if (ZoStartup::RefuseCurrentRenderer())
        return 1;
    ZoFrameSync::Start(!options.noSync);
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
