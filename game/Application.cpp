#include "game/Application.h"

#include "foundation/ZoCore.h"
#include "foundation/ZoDeleteLater.h"
#include "platform/ZoInputMgr.h"
#include "platform/ZoMainWindow.h"
#include "platform/ZoScreen.h"
#include "render/ZoRenderer.h"

namespace {

const char* const kProgramName = "Veridane Part 2";
const float kWindowWidth = 960.0f;
const float kWindowHeight = 640.0f;

} // namespace

Application* Application::Instance() {
    if (!instance)
        instance = new Application;
    return instance;
}

void Application::DestroyInstance() {
    Application* old = instance;
    instance = nullptr;
    delete old;
}

Application::Application() {
    ZoMainWindow* window = ZoMainWindow::Instance();
    ZoCore::Instance()->SetDocumentsFolderName(kProgramName);
    window->SetName(kProgramName);
    ZoScreen::Instance()->SetRenderer(ZoRenderer::Instance());
    window->SetSize(ZoVector3f32(kWindowWidth, kWindowHeight, 0.0f));
    window->SetFullScreen(false);
    window->iconId = ZoMainWindow::PROGRAM_ICON;
}

Application::~Application() = default;

void Application::Create() {
    ZoScreen* screen = ZoScreen::Instance();
    screen->SetClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    ZoRenderer::Instance()->SetClearColor(screen->ClearColor());
    created = true;
}

bool Application::Frame() {
    ZoMainWindow* window = ZoMainWindow::Instance();
    if (window->deactivated)
        return true;
    ZoRenderer::Instance()->ClearScreen();
    if (!created)
        return true;
    ZoInputMgr::Instance()->Update();
    window->UpdateAll();
    window->DrawOverlay();
    FlushDeleteLater();
    return true;
}
