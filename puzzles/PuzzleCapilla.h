#pragma once

#include "puzzles/XmlPuzzle.h"

// The column of the chapel in six variants, each with its own screen
// ("Texts/PuzzleCapilla<v>.xml") and its own memory of the two halves, six
// positions each. Solved when both halves stand at the screen's "solup" and
// "soldown".
class PuzzleCapilla : public XmlPuzzle {
public:
    enum Half { UP = 0, DOWN = 1 };
    static constexpr int kVariants = 6;

    PuzzleCapilla();

    // Chooses the variant of the next waking; false (and a log line)
    // outside 1 to 6.
    bool SetVariant(int v);
    int Variant() const { return variant; }
    // Turns a half by `step` (wrapping within 0 to 5), then the check.
    void TurnHalf(Half half, int step);
    // The halves of the variant: live while awake, remembered otherwise.
    int Position(int v, Half half) const;
    using XmlPuzzle::Position; // the 3D object's place stays callable
    void ResetKeptState() override;

private:
    ZoString ScreenFile() const override;
    void Start() override;
    void Stop() override;
    bool OnUpLeft();
    bool OnUpRight();
    bool OnDownLeft();
    bool OnDownRight();
    void ShowHalves();
    int Target(const char* name);

    int variant = 1;
    int halves[2] = {0, 0};
    int memory[kVariants][2] = {};
    ZoSprite* sprites[2] = {};
};
