#pragma once

#include "puzzles/LuaPuzzle.h"
#include "script/ZoLuaGUI.h"

class PuzzleRandom;

// The pentagram ("GUI/PuzzlePentagram.lua"): five quadrants, each turned by
// its button one step of 72 degrees at a time, one at a time. Solved when a
// turn ends with all five back at orientation 0; each opening draws new
// orientations.
class PuzzlePentagram : public LuaPuzzle {
public:
    static constexpr int kQuadrants = 5;

    explicit PuzzlePentagram(PuzzleRandom& random);

    // One step of quadrant i; dropped while a quadrant turns.
    void Turn(int i);
    // The steps each quadrant has turned since the opening's draw; they only
    // grow, and count modulo 5.
    int Steps(int i) const { return steps[i]; }
    bool Turning();

private:
    bool Start() override;
    bool OnTurnFinished();
    void Check();
    static ZoQuaternion RotationOf(int stepCount);

    PuzzleRandom& random;
    int steps[kQuadrants] = {0, 0, 0, 0, 0};
    IndexedHandler<PuzzlePentagram> buttons[kQuadrants];
};
