#include "puzzles/LuaPuzzle.h"

#include "foundation/ZoLog.h"
#include "game/Application.h"
#include "game/GameWarp.h"
#include "gui/ZoButtonLayout.h"
#include "gui/ZoLayout.h"
#include "script/ZoVariant.h"

#include <cmath>
#include <cstdlib>
#include <string>

LuaPuzzle::LuaPuzzle(const char* name, const char* file, const char* root)
    : className(name), screenFile(file), rootName(root) {}

LuaPuzzle::~LuaPuzzle() {
    Close();
}

void LuaPuzzle::WakeUp() {
    if (open)
        return;
    Log("%s WakeUp\n", className);
    gui.Load(screenFile);
    ZoLayout* root = gui.Layout(rootName);
    if (!root) {
        // Open without a screen it would keep the scene from the pointer
        // with no way out.
        Log("[%s::WakeUp] %s has no layout %s: the puzzle stays closed\n", className,
            gui.Path().CStr(), rootName);
        gui.Unload();
        return;
    }
    Attach(*root);
    open = true;
    if (!Start()) {
        open = false;
        gui.Unload();
        return;
    }
    if (ZoButtonLayout* quit = gui.ButtonLayout("quitButton"))
        quit->onValidated.Add(this, &LuaPuzzle::OnQuit, 0.0f);
}

// In front of the in-game interface and behind the dialogue box.
void LuaPuzzle::Attach(ZoLayout& root) {
    if (game) {
        ZoLayout& box = game->features.dialogs;
        if (auto* layer = dynamic_cast<ZoLayout*>(box.Parent())) {
            layer->InsertChild(&root, &box);
            return;
        }
    }
    if (Application::HasInstance())
        Application::Instance()->orientationLayout.AddChild(&root);
}

void LuaPuzzle::Close() {
    if (!open)
        return;
    open = false;
    Stop();
    // The screen's objects leave at the end of the frame: the button being
    // validated may be the one that closes it.
    gui.Unload();
}

bool LuaPuzzle::OnQuit() {
    if (open)
        Quit();
    return false;
}

void LuaPuzzle::CloseThenAnswer(const char* function) {
    Close();
    if (game)
        game->script.Execute(function);
}

void LuaPuzzle::CloseThenAnswer(const char* function, const ZoVariant& value) {
    Close();
    if (game)
        game->script.Execute(function, value);
}

// ZO_TEST_PUZZLE_SEED fixes every opening's draws, so that a scripted
// play-through knows the dice, the chart and the planets in advance. Players
// never set it; the game itself is unchanged.
uint32_t LuaPuzzle::ClockSeed() {
    if (const char* fixed = std::getenv("ZO_TEST_PUZZLE_SEED"))
        return uint32_t(std::strtoul(fixed, nullptr, 10));
    if (!Application::HasInstance())
        return 0;
    return uint32_t(Application::Instance()->clock.GetTimeFromStart());
}

void LuaPuzzle::Speak(const char* id, int character) {
    if (game)
        game->SpeakText(id, ZoString(id) + ".ogg", character);
}

double LuaPuzzle::Number(const char* name) {
    const ZoVariant value = gui.Value(name);
    return value.GetKind() == ZoVariant::FLOAT64 ? value.F64() : 0.0;
}

ZoString LuaPuzzle::NameOf(const char* prefix, int i) {
    ZoString name(prefix);
    name.Append(std::to_string(i).c_str());
    return name;
}

ZoQuaternion ZRotationDegrees(float degrees) {
    const float theta = degrees * 3.1415927f / 180.0f;
    return ZoQuaternion(0.0f, 0.0f, std::sin(theta / 2.0f), std::cos(theta / 2.0f));
}
