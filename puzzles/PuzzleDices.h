#pragma once

#include "puzzles/DiceRound.h"
#include "puzzles/LuaPuzzle.h"

class PuzzleRandom;

// The dice game (puzzle 4, "GUI/PuzzleDices.lua"): at each opening five
// hidden dice are thrown and only their sum is shown, as two digits; the
// player sets five dice of his own ("dice0" to "dice4", one press a face
// up) and confirms with "okButton". A character comments every
// confirmation; "OnDicesPuzzleAnswered" hears true when the dice are found,
// false when the tries are used up or the player leaves by "quitButton".
class PuzzleDices : public LuaPuzzle {
public:
    static constexpr int kIndex = 4;

    // Each opening throws anew with `random`, seeded by the screens.
    explicit PuzzleDices(PuzzleRandom& random);
    ~PuzzleDices() override;

    // One press on die d: its next face up.
    void OnDie(int d);
    // The confirmation of the five dice set.
    bool OnOk();

    DiceRound round;

private:
    bool Start() override;
    void Stop() override;
    void Quit() override;
    void HookOk(bool on);
    void ShowSum();
    void ShowDice();
    // Shows the layouts prefix + v for v = first, first + 1, ... while they
    // exist, exactly the one whose v is `shown`.
    void ShowOnly(const ZoString& prefix, int first, int shown);
    void LogHidden(const char* format) const;

    PuzzleRandom& random;
    IndexedHandler<PuzzleDices> dice[DiceRound::kDice];
};
