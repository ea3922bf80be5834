#include "features/LoadingMenu.h"

#include "game/Application.h"
#include "game/SavedGameFile.h"
#include "gui/ZoAnimation.h"
#include "gui/ZoButtonLayout.h"
#include "gui/ZoCurveAnim.h"
#include "gui/ZoTextLayout.h"
#include "platform/ZoFile.h"
#include "platform/ZoInputMgr.h"
#include "platform/ZoScreen.h"
#include "platform/ZoXMLFile.h"

#include <cfloat>
#include <cstdio>
#include <tinyxml.h>

namespace {

// Each slot sits this fraction of the strip's parent from the next; a drag
// of more than a tenth of the strip's width moves one slot.
const float kSlotSpacing = 0.3f;
const float kSwipeThreshold = 0.1f;

ZoString Numbered(const char* prefix, int n) {
    char text[32];
    std::snprintf(text, sizeof text, "%s%d", prefix, n);
    return ZoString(text);
}

} // namespace

LoadingMenu::SaveButton::SaveButton(LoadingMenu& owner, ZoButtonLayout* layout, int n,
                                    const ZoString& text)
    : button(layout), number(Numbered("", n)), label(text), menu(owner) {
    const ZoString path = SavedGameFile::SlotPath(n);
    exists = ZoFile::Exists(path);
    button->SetState(exists ? ZoButtonLayout::UP : ZoButtonLayout::DISABLED);
    button->onValidated.Add(this, &SaveButton::OnClicked, 0.0f);
    if (!exists)
        return;
    TiXmlDocument document;
    if (!SavedGameFile::Read(path, document)) {
        std::printf("LoadingMenu::SaveButton::SaveButton: Failed to load file \"%s\"\n",
                    path.CStr());
        std::fflush(stdout);
        return;
    }
    if (const TiXmlElement* played = document.FirstChildElement("PlayedTime"))
        played->QueryDoubleAttribute("value", &playedTime);
}

LoadingMenu::SaveButton::~SaveButton() {
    button->onValidated.Remove(this, &SaveButton::OnClicked);
}

bool LoadingMenu::SaveButton::OnClicked() {
    ZoString file(number);
    file.Append(".xml");
    menu.Choose(file);
    return true;
}

// At the end of the run the application may already be going.
LoadingMenu::~LoadingMenu() {
    if (Application::HasInstance())
        Close();
}

void LoadingMenu::Load() {
    Application* application = Application::Instance();
    ZoLuaGUI::Load("GUI/LoadingMenu.lua");
    if (ZoLayout* menu = Layout("menu"))
        application->orientationLayout.InsertChild(menu, &application->rotationAnim);
    confirmLoad.Load("GUI/ConfirmLoadGame.lua");
    MakeButtons();
    PlaceButtons();
    current = 0;
    ShowLabel();
    Hook(true);
}

// Buttons "0", "1", ... as long as the screen has them, and never more than
// there are story slots; each goes before the first with a later time.
void LoadingMenu::MakeButtons() {
    Application* application = Application::Instance();
    for (int n = 0; n < SavedGameFile::kStorySlots; ++n) {
        ZoButtonLayout* layout = ButtonLayout(Numbered("", n));
        if (!layout)
            break;
        const ZoString* text = application->texts.GetValue(Numbered("Save", n));
        auto button = std::make_unique<SaveButton>(*this, layout, n, text ? *text : ZoString());
        auto later = buttons.begin();
        while (later != buttons.end() && (*later)->playedTime <= button->playedTime)
            ++later;
        buttons.insert(later, std::move(button));
    }
}

// The m-th button of the order goes into "slot" + m, while there are both.
void LoadingMenu::PlaceButtons() {
    for (size_t m = 0; m < buttons.size(); ++m) {
        ZoLayout* slot = Layout(Numbered("slot", int(m)));
        if (!slot)
            break;
        ZoButtonLayout* button = buttons[m]->button;
        if (ZoI3DObject2* parent = button->Parent())
            parent->RemoveChild(button);
        slot->AddChild(button);
    }
}

void LoadingMenu::ShowLabel() {
    ZoLuaGUITextLayout* text = TextLayout("text");
    if (!text)
        return;
    if (current >= buttons.size() || !buttons[current]->exists) {
        text->SetText(ZoString());
        return;
    }
    // The screen may give the label its look.
    ZoString shown = Value("labelStyle").String();
    shown.Append(buttons[current]->label);
    text->SetText(shown);
}

void LoadingMenu::Hook(bool on) {
    Application* application = Application::Instance();
    RotationAnim& rotation = application->rotationAnim;
    rotation.onLandscapeCovered.Remove(this, &LoadingMenu::OnCovered);
    rotation.onPortraitCovered.Remove(this, &LoadingMenu::OnReturned);
    confirmLoad.onYes.Remove(this, &LoadingMenu::OnConfirmed);
    ZoInputMgr::Instance()->PointerMoveCallbacks().Remove(this, &LoadingMenu::OnPointerMoved);
    if (!on)
        return;
    rotation.onLandscapeCovered.Add(this, &LoadingMenu::OnCovered, 0.0f);
    rotation.onPortraitCovered.Add(this, &LoadingMenu::OnReturned, 0.0f);
    confirmLoad.onYes.Add(this, &LoadingMenu::OnConfirmed, 0.0f);
    // First in the list: a widget under the pointer may consume the move.
    ZoInputMgr::Instance()->PointerMoveCallbacks().AddSorted(this, &LoadingMenu::OnPointerMoved,
                                                             FLT_MAX);
    if (ZoButtonLayout* quit = ButtonLayout("quitButton"))
        quit->onValidated.Add(this, &LoadingMenu::OnQuit, 0.0f);
    if (ZoButtonLayout* slide = ButtonLayout("slideButton"))
        slide->onButtonDown.Add(this, &LoadingMenu::OnSlidePressed, 0.0f);
    if (ZoButtonLayout* back = ButtonLayout("returnToMenu"))
        back->onValidated.Add(this, &LoadingMenu::OnReturnToMenu, 0.0f);
}

void LoadingMenu::Close() {
    if (!IsLoaded())
        return;
    Hook(false);
    buttons.clear();
    confirmLoad.Unload();
    if (ZoLayout* menu = Layout("menu"))
        if (Application::HasInstance())
            Application::Instance()->orientationLayout.RemoveChild(menu);
    Unload();
}

bool LoadingMenu::OnQuit() {
    if (Application::Instance()->rotationAnim.IsRunning())
        return true;
    Close();
    Application::Instance()->mainMenu.Load();
    return true;
}

void LoadingMenu::Choose(const ZoString& file) {
    selectedFile = file;
    confirmLoad.Show(true);
}

// The planks close over the menu; the game starts beneath them.
bool LoadingMenu::OnConfirmed() {
    Application* application = Application::Instance();
    if (application->rotationAnim.IsRunning())
        return false;
    application->gameWarp.Shutdown();
    application->rotationAnim.StartLandscape();
    return false;
}

// A save that cannot be used leaves the player at the main menu.
bool LoadingMenu::OnCovered() {
    const ZoString file = selectedFile;
    Close();
    Application* application = Application::Instance();
    GameWarp& game = application->gameWarp;
    game.Init(&application->orientationLayout, &application->rotationAnim);
    if (!game.Load(file)) {
        game.Shutdown();
        application->mainMenu.Load();
    }
    return false;
}

// The way back through the portrait transition. The input is turned for
// it only on a portrait window: on a landscape one a turned input would put
// every click in the wrong place until the next resize.
bool LoadingMenu::OnReturnToMenu() {
    Application* application = Application::Instance();
    if (application->rotationAnim.IsRunning())
        return true;
    GameWarp& game = application->gameWarp;
    game.Save("save.xml");
    game.Shutdown();
    const ZoVector3f32 size = ZoScreen::Instance()->Size();
    if (size.y > size.x) {
        ZoInputMgrWrapper* input = ZoInputMgrWrapper::Instance();
        input->SetRotation(90.0f);
        input->SetOffset(320, 0);
    }
    application->rotationAnim.StartPortrait();
    return true;
}

bool LoadingMenu::OnReturned() {
    Close();
    Application::Instance()->mainMenu.Load();
    return false;
}

bool LoadingMenu::OnSlidePressed() {
    pressPosition = ZoInputMgr::Instance()->Position(0);
    return false;
}

bool LoadingMenu::OnPointerMoved(uint32_t index) {
    ZoButtonLayout* slide = ButtonLayout("slideButton");
    ZoLayoutVectorAnimation* animation = LayoutPositionLinearAnimation("slideAnimation");
    ZoLayout* slots = Layout("slots");
    if (index != 0 || !slide || slide->GetState() != ZoButtonLayout::DOWN || !animation ||
        animation->IsRunning() || !slots || slots->Size().x <= 0.0f)
        return false;
    const float f =
        float(ZoInputMgr::Instance()->Position(0).x - pressPosition.x) / slots->Size().x;
    if (f > kSwipeThreshold && current > 0) {
        --current;
        Slide(kSlotSpacing);
    } else if (f < -kSwipeThreshold && current + 1 < buttons.size()) {
        ++current;
        Slide(-kSlotSpacing);
    } else {
        return false;
    }
    slide->ReleasePointers();
    ShowLabel();
    return false;
}

void LoadingMenu::Slide(float offset) {
    ZoLayoutVectorAnimation* animation = LayoutPositionLinearAnimation("slideAnimation");
    ZoLayout* slots = Layout("slots");
    const ZoVector3f32 from = slots->PositionProperty();
    animation->SetTarget(slots, &ZoLayout::SetPosition);
    animation->startValue = from;
    animation->endValue = ZoVector3f32(from.x + offset, from.y, from.z);
    animation->Play();
}
