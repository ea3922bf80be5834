#include "puzzles/PuzzleScreens.h"

#include "foundation/ZoLog.h"
#include "game/GameWarp.h"
#include "gui/ZoLayout.h"
#include "warp/ZoWarp.h"

namespace {

// The Lua-screen puzzles, whose screens come later.
const char* LuaScreenName(int n) {
    switch (n) {
    case 7:
        return "PuzzlePentagram";
    case 8:
        return "PuzzleLibrary";
    case 10:
        return "PuzzleAstralTheme";
    default:
        return nullptr;
    }
}

} // namespace

PuzzleScreens::PuzzleScreens() {
    cadenas.onSlept.Add(this, &PuzzleScreens::OnCadenasSlept, 0.0f);
}

PuzzleScreens::~PuzzleScreens() {
    cadenas.onSlept.Remove(this, &PuzzleScreens::OnCadenasSlept);
}

void PuzzleScreens::SetGame(GameWarp* owner) {
    game = owner;
    ZoLuaScript* script = owner ? &owner->script : nullptr;
    for (int n = 0; n < kCount; ++n)
        if (XmlPuzzle* puzzle = Puzzle(n))
            puzzle->SetScript(script);
    dices.SetGame(owner);
    planets.SetGame(owner);
}

XmlPuzzle* PuzzleScreens::Puzzle(int n) {
    switch (n) {
    case CADENAS:
        return &cadenas;
    case VOIX:
        return &voix;
    case COFRE:
        return &cofre;
    case PUERTA:
        return &puerta;
    case CAPILLA:
        return &capilla;
    case LIQUIDES:
        return &liquides;
    default:
        return nullptr;
    }
}

void PuzzleScreens::Show(int n) {
    if (n < 0 || n >= kCount) {
        Log("[GameWarp::ShowPuzzle] no puzzle %d\n", n);
        return;
    }
    current = n;
    if (n == PuzzleDices::kIndex) {
        dices.WakeUp(random);
        return;
    }
    if (n == PuzzlePlanets::kIndex) {
        planets.WakeUp();
        return;
    }
    if (const char* name = LuaScreenName(n)) {
        Log("[GameWarp::ShowPuzzle] %s not in this version of the game yet\n", name);
        return;
    }
    Open(*Puzzle(n), n);
}

// An open column keeps its variant: its halves go back to that variant's
// memory when it closes.
void PuzzleScreens::ShowCapilla(int v) {
    if (capilla.IsAwake() || !capilla.SetVariant(v))
        return;
    current = CAPILLA;
    Open(capilla, CAPILLA);
}

void PuzzleScreens::Open(XmlPuzzle& puzzle, int n) {
    if (puzzle.IsAwake())
        return;
    PlaceInFront(puzzle);
    if (n == CADENAS && game && game->CurrentWarp())
        game->CurrentWarp()->SetActive(false);
    puzzle.WakeUp();
}

// Flat (a z scale of 0.0001) and just in front of the in-game interface:
// its draw order and its buttons' priority both follow that depth.
void PuzzleScreens::PlaceInFront(XmlPuzzle& puzzle) {
    float z = 0.0f;
    if (ZoLayout* inGame = game ? game->inGame.Layout("inGame") : nullptr)
        z = inGame->WorldTransformation().TransformPoint({0, 0, 0}).z + inGame->Size().z;
    puzzle.SetScale(ZoVector3f32(1.0f, 1.0f, 0.0001f));
    puzzle.SetPosition(ZoVector3f32(0.0f, 0.0f, z));
}

bool PuzzleScreens::OnCadenasSlept() {
    if (game && game->CurrentWarp())
        game->CurrentWarp()->SetActive(true);
    return false;
}

void PuzzleScreens::CloseAll() {
    for (int n = 0; n < kCount; ++n)
        if (XmlPuzzle* puzzle = Puzzle(n))
            puzzle->Sleep();
    dices.Close();
    planets.Close();
}

void PuzzleScreens::Reset() {
    CloseAll();
    for (int n = 0; n < kCount; ++n)
        if (XmlPuzzle* puzzle = Puzzle(n))
            puzzle->ResetKeptState();
    capilla.SetVariant(1);
    current = -1;
}

bool PuzzleScreens::AnyOpen() const {
    return cadenas.IsAwake() || voix.IsAwake() || cofre.IsAwake() || puerta.IsAwake() ||
           capilla.IsAwake() || liquides.IsAwake() || dices.IsOpen() || planets.IsOpen();
}
