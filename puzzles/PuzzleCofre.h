#pragma once

#include "puzzles/XmlPuzzle.h"

// The chest: three wheels of twelve positions, open at left 5, centre 1,
// right 9. The wheels stay where the player left them between openings.
class PuzzleCofre : public XmlPuzzle {
public:
    enum Wheel { LEFT = 0, CENTER = 1, RIGHT = 2 };
    static constexpr int kPositions = 12;

    PuzzleCofre();

    // One step of a wheel (12 becomes 0), its sound, then the check.
    void Turn(Wheel wheel);
    // Opens the chest when every wheel is at its target.
    void Check();
    int Position(Wheel wheel) const { return wheels[wheel]; }
    using XmlPuzzle::Position; // the 3D object's place stays callable
    void ResetKeptState() override;

private:
    void Start() override;
    void Stop() override;
    bool OnLeft();
    bool OnCenter();
    bool OnRight();
    bool OnPin();

    int wheels[3] = {0, 0, 0};
    ZoSprite* rolls[3] = {nullptr, nullptr, nullptr};
};
