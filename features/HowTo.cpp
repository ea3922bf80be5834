/*
 * Loads the how-to screen under "menu" and wires its "quitButton" to OnBack, which closes the
 * screen and loads the options menu; Close unhooks that button before taking the screen off.
 */
#include "features/HowTo.h"

#include "game/Application.h"
#include "gui/ZoButtonLayout.h"

HowTo::~HowTo() {
    Close();
}

void HowTo::Load() {
    Open("GUI/HowTo.lua", "menu");
    if (ZoButtonLayout* back = ButtonLayout("quitButton"))
        back->onValidated.Add(this, &HowTo::OnBack, 0.0f);
}

void HowTo::Close() {
    if (!IsLoaded())
        return;
    if (ZoButtonLayout* back = ButtonLayout("quitButton"))
        back->onValidated.Remove(this, &HowTo::OnBack);
    TakeOff("menu");
}

bool HowTo::OnBack() {
    Close();
    Application::Instance()->optionsMenu.Load();
    return true;
}
