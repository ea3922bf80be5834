#include "game/Application.h"

#include "foundation/ZoCore.h"
#include "foundation/ZoDeleteLater.h"
#include "foundation/ZoLog.h"
#include "gui/ZoAnimation.h"
#include "gui/ZoGuiCamera.h"
#include "media/ZoSoundManager.h"
#include "media/ZoVideo.h"
#include "media/ZoVideoLayout.h"
#include "platform/ZoFile.h"
#include "platform/ZoInputMgr.h"
#include "platform/ZoInterfaceSpace.h"
#include "platform/ZoMainWindow.h"
#include "platform/ZoScreen.h"
#include "render/ZoCamera.h"
#include "render/ZoRenderer.h"
#include "render/ZoResourceManager.h"

namespace {

const char* const kProgramName = "Veridane Part 2";
const char* const kOptionsFile = "options.xml";
const char* const kFallbackLanguages[] = {"en", "fr", "de", "es", "it"};
const float kDefaultWidth = 2 * kZoInterfaceWidth;
const float kDefaultHeight = 2 * kZoInterfaceHeight;

ZoString TextsPath() {
    ZoString path("Texts/");
    path.Append(ZoCore::Instance()->Language());
    path.Append(".xml");
    return path;
}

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
    // The screens handed their objects to the queue while being destroyed.
    FlushDeleteLater();
}

Application::Application() : guiCamera(GuiCamera()) {
    guiCamera->SetScreen(ZoScreen::Instance());
    ZoMainWindow* window = ZoMainWindow::Instance();
    ZoCore::Instance()->SetDocumentsFolderName(kProgramName);
    window->SetName(kProgramName);
    ZoScreen::Instance()->SetRenderer(ZoRenderer::Instance());
    clock.Start();
    // What an options file that names no size or mode gets: a window of
    // twice the interface space, which fits any usual desktop.
    window->SetFullScreen(false);
    window->SetSize(ZoVector3f32(kDefaultWidth, kDefaultHeight, 0.0f));
    LoadOptions(kOptionsFile);
    // After the options: the size they chose does not call OnResize; Create
    // calls it once.
    window->OnSizeChanged().Add(this, &Application::OnResize, 0.0f);
    window->iconId = ZoMainWindow::PROGRAM_ICON;
    splashScreens.onEnded.Add(this, &Application::EnterMainMenu, 0.0f);
}

Application::~Application() {
    Shutdown();
}

void Application::Shutdown() {
    ZoMainWindow* window = ZoMainWindow::Instance();
    window->OnSizeChanged().Remove(this, &Application::OnResize);
    SaveOptions(kOptionsFile);
    window->activationCallbacks.Remove(this, &Application::OnActivation);
    // Nothing may move a cursor that is about to be destroyed.
    if (ZoInputMgr::HasInstance())
        ZoInputMgr::Instance()->PointerMoveCallbacks().Remove(this, &Application::FollowPointer);
}

void Application::Create() {
    ZoMainWindow* window = ZoMainWindow::Instance();
    window->activationCallbacks.Add(this, &Application::OnActivation, 0.0f);
    ZoScreen* screen = ZoScreen::Instance();
    screen->SetClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    ZoRenderer::Instance()->SetClearColor(screen->ClearColor());
    LoadTexts();
    guiCamera->SetScreen(screen);
    guiCamera->SetProjectionType(ZoCamera::ORTHOGRAPHIC);
    ZoResourceManager* resources = ZoResourceManager::Instance();
    plancheBas = resources->GetResource<ZoImg>(ZoPath("2D/Menus/LoadingMenu/planche_B.png"));
    plancheHaut = resources->GetResource<ZoImg>(ZoPath("2D/Menus/LoadingMenu/planche_H.png"));
    backgroundHaut = resources->GetResource<ZoImg>(ZoPath("2D/Menus/LoadingMenu/Background_H.png"));
    BuildTree();
    ZoInputMgr::Instance()->PointerMoveCallbacks().AddSorted(this, &Application::FollowPointer,
                                                             0.0f);
    OnResize();
    splashScreens.Start(&orientationLayout);
    created = true;
}

// The first language with a texts file wins; the options file receives it at
// the end of the run.
void Application::LoadTexts() {
    ZoString path = TextsPath();
    if (!ZoFile::Exists(path)) {
        for (const char* code : kFallbackLanguages) {
            ZoCore::Instance()->SetLanguage(code);
            path = TextsPath();
            if (ZoFile::Exists(path))
                break;
        }
        if (!ZoFile::Exists(path))
            Log("Application::Create: missing %s\n", path.CStr());
    }
    texts.Load(path);
}

void Application::BuildTree() {
    ZoMainWindow* window = ZoMainWindow::Instance();
    orientationLayout.SetName("orientationLayout");
    orientationLayout.SetSizeType(ZoLayout::PERCENT);
    orientationLayout.SetSize(ZoVector3f32(1.0f, 1.0f, 0.0f));
    window->AddChild(&orientationLayout);
    rotationAnim.Setup();
    orientationLayout.AddChild(&rotationAnim);
    CreateMouseCursor();
}

void Application::CreateMouseCursor() {
    mouseCursor.SetName("mouseCursor");
    mouseCursor.load("2D/arrow.png");
    // The hot spot: half the picture's width, a tenth of its height from
    // its top edge.
    mouseCursor.SetAnchor(ZoVector3f32(0.5f, 0.1f, 0.0f));
    // The transition is no child of the window: the cursor goes last.
    ZoMainWindow::Instance()->InsertChild(&mouseCursor, &rotationAnim);
}

bool Application::OnResize() {
    const ZoVector3f32 size = ZoMainWindow::Instance()->SizeProperty();
    orientationLayout.SetRotation(ZoQuaternion());
    FitGuiCamera(size.x, size.y);
    ZoInputMgrWrapper* wrapper = ZoInputMgrWrapper::Instance();
    wrapper->SetScale(kZoInterfaceWidth / size.x, kZoInterfaceHeight / size.y, 0.0f);
    wrapper->SetRotation(0.0f);
    wrapper->SetOffset(0, 0);
    gameWarp.OnResize();
    return false;
}

// The ambient sound of the scene pauses with the window; the application
// music comes back only where no ambient sound plays.
bool Application::OnActivation() {
    if (ZoMainWindow::Instance()->deactivated) {
        music.Stop();
        gameWarp.PauseAmbientSound(true);
        return false;
    }
    gameWarp.PauseAmbientSound(false);
    if (MusicOn && !music.Name().IsEmpty() && !gameWarp.ambientSound.IsPlaying())
        music.Play();
    return false;
}

bool Application::FollowPointer(uint32_t index) {
    if (index != 0)
        return false;
    const ZoPoint2i pointer = ZoInputMgr::Instance()->Position(0);
    const ZoVector3f32 window = ZoMainWindow::Instance()->SizeProperty();
    const float z = mouseCursor.PositionProperty().z;
    mouseCursor.SetPosition(
        ZoVector3f32(float(pointer.x) / window.x, 1.0f - float(pointer.y) / window.y, z));
    return false;
}

void Application::SpeakText(const ZoString& id, const ZoString& voiceName, int character) {
    gameWarp.SpeakText(id, voiceName, character);
}

bool Application::EnterMainMenu() {
    mainMenu.Load();
    return false;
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
    ZoTimer::UpdateAll();
    ZoAnimation::UpdateAll();
    ZoVideo::UpdateAllVideos();
    ZoVideoLayout::UpdateAllVideos();
    gameWarp.Update();
    gameWarp.Draw();
    window->UpdateAll();
    window->DrawOverlay();
    FlushDeleteLater();
    return true;
}
