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

    PuzzleDices() = default;
    ~PuzzleDices() override;

    // Opens with a new throw from `random`; nothing when already open.
    void WakeUp(PuzzleRandom& random);

    // The screen's handlers, also reached by tests.
    bool OnDie(int d);
    bool OnOk();
    bool OnQuit();

    DiceRound round;

private:
    void Stop() override;
    void HookButtons(bool on);
    void ShowSum();
    void ShowDice();
    // Shows the layouts prefix + v for v = first, first + 1, ... while they
    // exist, exactly the one whose v is `shown`.
    void ShowOnly(const ZoString& prefix, int first, int shown);
    void LogHidden(const char* format) const;

    bool OnDie0() { return OnDie(0); }
    bool OnDie1() { return OnDie(1); }
    bool OnDie2() { return OnDie(2); }
    bool OnDie3() { return OnDie(3); }
    bool OnDie4() { return OnDie(4); }
};
