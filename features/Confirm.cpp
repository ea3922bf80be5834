/*
 * Keeps a yes/no question loaded over the application's orientation layout and turns its button
 * validations into the onYes and onNo signals. Load hooks the buttons. Unload, also run by the
 * destructor, unhooks them and detaches the root before the GUI is unloaded.
 */
#include "features/Confirm.h"

#include "game/Application.h"
#include "gui/ZoButtonLayout.h"

Confirm::~Confirm() {
    Unload();
}

void Confirm::Load(const ZoString& path) {
    Unload();
    gui.Load(path);
    ZoLayout* root = gui.Layout("confirm");
    // Without the root nothing is inserted or hooked, and Shown answers false.
    if (!root)
        return;
    Application* application = Application::Instance();
    application->orientationLayout.InsertChild(root, &application->rotationAnim);
    root->SetVisible(false);
    if (ZoButtonLayout* yes = gui.ButtonLayout("yes"))
        yes->onValidated.Add(this, &Confirm::OnYes, 0.0f);
    if (ZoButtonLayout* no = gui.ButtonLayout("no"))
        no->onValidated.Add(this, &Confirm::OnNo, 0.0f);
}

void Confirm::Show(bool on) {
    if (ZoLayout* root = gui.Layout("confirm"))
        root->SetVisible(on);
}

bool Confirm::Shown() {
    ZoLayout* root = gui.Layout("confirm");
    return root && root->Visible();
}

void Confirm::Unload() {
    if (!gui.IsLoaded())
        return;
    if (ZoButtonLayout* yes = gui.ButtonLayout("yes"))
        yes->onValidated.Remove(this, &Confirm::OnYes);
    if (ZoButtonLayout* no = gui.ButtonLayout("no"))
        no->onValidated.Remove(this, &Confirm::OnNo);
    // Detaching goes through the application, so it is skipped when no instance exists.
    if (ZoLayout* root = gui.Layout("confirm"))
        if (Application::HasInstance())
            Application::Instance()->orientationLayout.RemoveChild(root);
    gui.Unload();
}

bool Confirm::OnYes() {
    // The question is hidden before the signal fires, so a handler can show it again.
    Show(false);
    onYes.Call();
    return true;
}

bool Confirm::OnNo() {
    Show(false);
    onNo.Call();
    return true;
}
