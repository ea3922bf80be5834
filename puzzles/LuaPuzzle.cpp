#include "puzzles/LuaPuzzle.h"

#include "foundation/ZoDeleteLater.h"
#include "foundation/ZoLog.h"
#include "game/Application.h"
#include "game/GameWarp.h"
#include "gui/ZoLayout.h"
#include "script/ZoVariant.h"

LuaPuzzle::~LuaPuzzle() {
    Close();
}

bool LuaPuzzle::OpenScreen(const char* className, const ZoString& file, const char* rootName) {
    if (open) {
        Log("[%s::WakeUp] already open\n", className);
        return false;
    }
    Log("%s WakeUp\n", className);
    open = true;
    PlaceBlocker();
    gui.Load(file);
    if (ZoLayout* root = gui.Layout(rootName))
        blocker->AddChild(root);
    return true;
}

// Behind the dialogue box when the game has one, else in front of every
// screen but the transition.
void LuaPuzzle::PlaceBlocker() {
    blocker = std::make_unique<ZoButtonLayout>();
    blocker->SetName("puzzleBlocker");
    blocker->SetSizeType(ZoLayout::PERCENT);
    blocker->SetSize(ZoVector3f32(1, 1, 0));
    ZoLayout* dialogs = game ? &game->features.dialogs : nullptr;
    if (dialogs && dialogs->Parent()) {
        dialogs->Parent()->InsertChild(blocker.get(), dialogs);
    } else if (Application::HasInstance()) {
        Application* application = Application::Instance();
        application->orientationLayout.InsertChild(blocker.get(), &application->rotationAnim);
    }
}

void LuaPuzzle::Close() {
    if (!open)
        return;
    open = false;
    Stop();
    gui.Unload();
    blocker->SetVisible(false);
    DeleteLater(blocker.release());
}

void LuaPuzzle::Comment(const char* id, int portrait) {
    if (game)
        game->SpeakText(id, ZoString(id) + ".ogg", portrait);
}

void LuaPuzzle::CloseThenAnswer(const char* function, const ZoVariant& value) {
    Close();
    if (game)
        game->script.Execute(function, value);
}

void LuaPuzzle::CloseThenAnswer(const char* function) {
    Close();
    if (game)
        game->script.Execute(function);
}

uint32_t LuaPuzzle::ClockSeed() {
    if (!Application::HasInstance())
        return 0;
    return uint32_t(Application::Instance()->clock.GetTimeFromStart());
}
