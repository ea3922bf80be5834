#include "game/Application.h"

#include "foundation/ZoCore.h"
#include "foundation/ZoDeleteLater.h"
#include "gui/ZoAnimation.h"
#include "gui/ZoButtonLayout.h"
#include "media/ZoSoundManager.h"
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

Application::~Application() {
    ZoMainWindow::Instance()->RemoveAllChildren();
    mainMenu.Unload();
    FlushDeleteLater();
}

void Application::Create() {
    ZoScreen* screen = ZoScreen::Instance();
    screen->SetClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    ZoRenderer::Instance()->SetClearColor(screen->ClearColor());
    ZoSoundManager::Instance()->Create();
    mainMenu.Load("GUI/MainMenu.lua");
    if (ZoLayout* menu = mainMenu.Layout("menu"))
        ZoMainWindow::Instance()->AddChild(menu);
    if (ZoButtonLayout* quit = mainMenu.ButtonLayout("quitButton"))
        quit->onValidated.Add(this, &Application::OnQuitValidated, 0.0f);
    created = true;
}

bool Application::OnQuitValidated() {
    ZoMainWindow::Instance()->quitRequested = true;
    return true;
}

bool Application::Frame() {
    ZoMainWindow* window = ZoMainWindow::Instance();
    if (window->deactivated)
        return true;
    ZoRenderer::Instance()->ClearScreen();
    if (!created)
        return true;
    ZoSoundManager::Instance()->Update();
    ZoInputMgr::Instance()->Update();
    ZoAnimation::UpdateAll();
    window->UpdateAll();
    window->DrawOverlay();
    FlushDeleteLater();
    return true;
}
