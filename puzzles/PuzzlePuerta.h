#pragma once

#include "puzzles/XmlPuzzle.h"

// The door: four concentric rings of six positions. A click turns two
// neighbouring rings against each other, chosen by its distance from the
// centre of the screen; the door opens at medallion 0, Saturn 3, Moon 2 and
// Mars 4. The rings stay where they were left between openings.
class PuzzlePuerta : public XmlPuzzle {
public:
    enum Ring { MEDALLION = 0, SATURN = 1, MOON = 2, MARS = 3 };

    PuzzlePuerta();

    // A click at (x, y) of the 480 x 320 pointer space.
    void ClickAt(int x, int y);
    int Value(Ring ring) const { return rings[ring]; }
    void ResetKeptState() override;

private:
    void Start() override;
    void Stop() override;
    bool OnZones();
    void ShowRings();

    int rings[4];
    ZoSprite* sprites[4] = {};
};
