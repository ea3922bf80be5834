#pragma once

#include "puzzles/PuzzleAstralTheme.h"
#include "puzzles/PuzzleCadenas.h"
#include "puzzles/PuzzleCapilla.h"
#include "puzzles/PuzzleCofre.h"
#include "puzzles/PuzzleDices.h"
#include "puzzles/PuzzleLibrary.h"
#include "puzzles/PuzzleLiquides.h"
#include "puzzles/PuzzlePentagram.h"
#include "puzzles/PuzzlePlanets.h"
#include "puzzles/PuzzlePuerta.h"
#include "puzzles/PuzzleRandom.h"
#include "puzzles/PuzzleVoix.h"

class GameWarp;

// The eleven puzzle screens of a game, opened by index from the scene
// scripts. Indices 0, 1, 2, 3, 5 and 6 are the puzzles whose screens are XML
// interface files; the others have Lua screens of their own.
//
// While any puzzle is open the scene does not hear the pointer; the padlock
// also switches the current warp's pointer handling off until it closes.
class PuzzleScreens {
public:
    static constexpr int kCount = 11;
    enum Index { CADENAS = 0, VOIX = 1, COFRE = 2, PUERTA = 3, CAPILLA = 5, LIQUIDES = 6 };
    enum LuaIndex { DICES = 4, PENTAGRAM = 7, LIBRARY = 8, PLANETS = 9, ASTRAL_THEME = 10 };

    PuzzleScreens();
    ~PuzzleScreens();
    PuzzleScreens(const PuzzleScreens&) = delete;
    PuzzleScreens& operator=(const PuzzleScreens&) = delete;

    // The game whose script hears the answers and whose interface the
    // screens cover (borrowed).
    void SetGame(GameWarp* owner);
    // Opens puzzle `n`; an open puzzle stays as it is.
    void Show(int n);
    // Opens the column in variant `v` (1 to 6); other variants are refused.
    void ShowCapilla(int v);
    // Closes every open puzzle (the end of a game).
    void CloseAll();
    // Closes every open puzzle and forgets what the puzzles keep between
    // openings (a saved game being loaded).
    void Reset();
    bool AnyOpen() const;
    // The current puzzle index (-1 before the first opening).
    int Current() const { return current; }

    // The puzzle object of index n, or null for the Lua-screen indices.
    XmlPuzzle* Puzzle(int n);
    // The Lua-screen puzzle of index n, or null.
    LuaPuzzle* LuaScreen(int n);

    PuzzleCadenas cadenas;
    PuzzleVoix voix;
    PuzzleCofre cofre;
    PuzzlePuerta puerta;
    PuzzleCapilla capilla;
    PuzzleLiquides liquides;
    // Seeded from the clock when a puzzle with random draws opens; tests
    // seed it themselves.
    PuzzleRandom random;
    PuzzleDices dices{random};
    PuzzlePentagram pentagram{random};
    PuzzleLibrary library;
    PuzzlePlanets planets;
    PuzzleAstralTheme astralTheme{random};

private:
    void Open(XmlPuzzle& puzzle, int n);
    void Open(LuaPuzzle& puzzle);
    void PlaceInFront(XmlPuzzle& puzzle);
    bool OnCadenasSlept();

    GameWarp* game = nullptr;
    int current = -1;
};
