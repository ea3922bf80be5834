/*
 * Owns every puzzle screen and routes opening, closing and resetting by index. Puzzle and
 * LuaScreen map an index to one of two families. XML screens are placed in front of the in-game
 * interface and then woken up. Lua screens are opened after the shared random source is reseeded.
 * SetGame hands the XML puzzles the game's script and the Lua ones the game; without it, XML
 * answers are not executed and placement takes no depth from the interface. The padlock's sleep
 * signal turns back on the warp that its opening switched off.
 */
#include "puzzles/PuzzleScreens.h"

#include "foundation/ZoLog.h"
#include "game/GameWarp.h"
#include "gui/ZoLayout.h"
#include "warp/ZoWarp.h"

PuzzleScreens::PuzzleScreens() {
    // Hooked for the object's whole life and removed in the destructor.
    cadenas.onSlept.Add(this, &PuzzleScreens::OnCadenasSlept, 0.0f);
}

PuzzleScreens::~PuzzleScreens() {
    cadenas.onSlept.Remove(this, &PuzzleScreens::OnCadenasSlept);
}

void PuzzleScreens::SetGame(GameWarp* owner) {
    game = owner;
    ZoLuaScript* script = owner ? &owner->script : nullptr;
    // A null owner clears the script and the game from both families.
    for (int n = 0; n < kCount; ++n)
        if (XmlPuzzle* puzzle = Puzzle(n))
            puzzle->SetScript(script);
    for (int n = 0; n < kCount; ++n)
        if (LuaPuzzle* puzzle = LuaScreen(n))
            puzzle->SetGame(owner);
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

LuaPuzzle* PuzzleScreens::LuaScreen(int n) {
    switch (n) {
    case DICES:
        return &dices;
    case PENTAGRAM:
        return &pentagram;
    case LIBRARY:
        return &library;
    case PLANETS:
        return &planets;
    case ASTRAL_THEME:
        return &astralTheme;
    default:
        return nullptr;
    }
}

void PuzzleScreens::Show(int n) {
    // Indices outside 0 to 10 are logged and ignored, and current is left unchanged.
    if (n < 0 || n >= kCount) {
        Log("[GameWarp::ShowPuzzle] no puzzle %d\n", n);
        return;
    }
    current = n;
    // Lua indices are tried first; every other index in range has an XML puzzle, so Puzzle(n) is
    // not null below.
    if (LuaPuzzle* puzzle = LuaScreen(n)) {
        Open(*puzzle);
        return;
    }
    Open(*Puzzle(n), n);
}

// An open column keeps its variant: its halves go back to that variant's
// memory when it closes.
void PuzzleScreens::ShowCapilla(int v) {
    // An awake column is not reopened in another variant, and a refused variant leaves current
    // unchanged.
    if (capilla.IsAwake() || !capilla.SetVariant(v))
        return;
    current = CAPILLA;
    Open(capilla, CAPILLA);
}

void PuzzleScreens::Open(XmlPuzzle& puzzle, int n) {
    if (puzzle.IsAwake())
        return;
    PlaceInFront(puzzle);
    // Only the padlock switches the warp's pointer handling off; OnCadenasSlept turns it back on.
    if (n == CADENAS && game && game->CurrentWarp())
        game->CurrentWarp()->SetActive(false);
    puzzle.WakeUp();
}

// The draws of an opening follow the application's clock.
void PuzzleScreens::Open(LuaPuzzle& puzzle) {
    if (puzzle.IsOpen())
        return;
    // The source is reseeded before WakeUp, so any draw the opening makes follows the new clock
    // seed.
    random.Seed(LuaPuzzle::ClockSeed());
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
    for (int n = 0; n < kCount; ++n)
        if (LuaPuzzle* puzzle = LuaScreen(n))
            puzzle->Close();
}

void PuzzleScreens::Reset() {
    // Every puzzle is closed before its kept state is reset, and the column returns to variant 1.
    CloseAll();
    for (int n = 0; n < kCount; ++n)
        if (XmlPuzzle* puzzle = Puzzle(n))
            puzzle->ResetKeptState();
    capilla.SetVariant(1);
    current = -1;
}

bool PuzzleScreens::AnyOpen() const {
    return cadenas.IsAwake() || voix.IsAwake() || cofre.IsAwake() || puerta.IsAwake() ||
           capilla.IsAwake() || liquides.IsAwake() || dices.IsOpen() || pentagram.IsOpen() ||
           library.IsOpen() || planets.IsOpen() || astralTheme.IsOpen();
}
