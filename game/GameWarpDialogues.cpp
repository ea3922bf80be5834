// The dialogue box and the answer list over the scene, and the script
// events they raise.
#include "game/GameWarp.h"

// Both sit in front of the in-game interface: their locks keep clicks from
// the scene while a line is spoken or answers are offered.
void GameWarp::LoadDialogues() {
    if (features.dialogs.Load())
        screens.AddChild(&features.dialogs);
    features.questions.Load(&screens);
}

// Nothing of the dialogues may reach the script state after the game:
// the voice's late stop notification and an open question included.
void GameWarp::UnloadDialogues() {
    features.dialogs.Unload();
    features.questions.Unload();
}

bool GameWarp::OnDialogFinished(const ZoString& id) {
    if (started)
        script.Execute("OnDialogFinished", ZoVariant(id));
    return false;
}

bool GameWarp::OnAnswered(const ZoString& id) {
    if (started)
        script.Execute("OnAnswered", ZoVariant(id));
    return false;
}

void GameWarp::SpeakText(const ZoString& id, const ZoString& voiceName, int character) {
    if (const ZoString* text = LocalisedText(id))
        features.dialogs.PushLine(id, *text, voiceName, character);
}
