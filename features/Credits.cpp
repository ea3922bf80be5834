/*
 * Runs the credits screen: it starts the credits music when music is enabled, opens
 * "GUI/Credits.lua" in the "menu" slot and starts two linear animations on the "text" layout.
 * Either the back button or the end of the position animation calls OnBack, which closes the
 * screen and loads the options menu. Close stops both animations and removes both OnBack hooks, so
 * OnBack runs at most once per opening.
 */
#include "features/Credits.h"

#include "game/Application.h"
#include "gui/ZoButtonLayout.h"

namespace {

const char* const kCreditsMusic = "Sounds/Musiques/M_Credits.ogg";

} // namespace

Credits::~Credits() {
    // Removes the back and animation hooks so that neither can call OnBack on a destroyed object.
    Close();
}

void Credits::Load() {
    if (Application::Instance()->MusicOn)
        PlayMusic(kCreditsMusic);
    Open("GUI/Credits.lua", "menu");
    if (ZoButtonLayout* back = ButtonLayout("quitButton2"))
        back->onValidated.Add(this, &Credits::OnBack, 0.0f);
    Scroll(true);
}

// The position animation paces the scroll and ends it; the anchor
// animation moves with it.
void Credits::Scroll(bool on) {
    ZoLayout* text = Layout("text");
    ZoLayoutVectorAnimation* position = LayoutPositionLinearAnimation("scrollTextPositionAnim");
    ZoLayoutVectorAnimation* anchor = LayoutAnchorLinearAnimation("scrollTextAnchorAnim");
    if (position) {
        // Removing OnBack before it is added again keeps repeated Scroll(true) calls from hooking
        // it twice. Scroll(false) only stops and unhooks.
        position->onFinished.Remove(this, &Credits::OnBack);
        position->Stop();
    }
    if (anchor)
        anchor->Stop();
    if (!on || !text)
        return;
    if (position) {
        position->SetTarget(text, &ZoLayout::SetPosition);
        position->onFinished.Add(this, &Credits::OnBack, 0.0f);
        position->Play();
    }
    if (anchor) {
        anchor->SetTarget(text, &ZoLayout::SetAnchor);
        anchor->Play();
    }
}

// The scroll stops first: its end must not lead back a second time.
void Credits::Close() {
    if (!IsLoaded())
        return;
    Scroll(false);
    if (ZoButtonLayout* back = ButtonLayout("quitButton2"))
        back->onValidated.Remove(this, &Credits::OnBack);
    TakeOff("menu");
}

bool Credits::OnBack() {
    // A call that arrives when the screen is not loaded returns without loading the options menu.
    if (!IsLoaded())
        return true;
    Close();
    Application::Instance()->optionsMenu.Load();
    return true;
}
