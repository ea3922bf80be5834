#pragma once

#include "puzzles/XmlPuzzle.h"

// The voice levers: two levers of three positions set by where the player
// clicks along them, and a button that sends the answer right + 10 x left
// to the script's VoixAnswer. The levers stay set between openings.
class PuzzleVoix : public XmlPuzzle {
public:
    enum Lever { LEFT = 0, RIGHT = 1 };

    PuzzleVoix();

    // A click on a lever's button at height y of the pointer space.
    void ClickLever(Lever lever, int x, int y);
    // Sends the answer and closes.
    void Speak();
    int Position(Lever lever) const { return levers[lever]; }
    using XmlPuzzle::Position; // the 3D object's place stays callable
    void ResetKeptState() override;

private:
    void Start() override;
    void Stop() override;
    bool OnLeft();
    bool OnRight();
    bool OnChat();
    void ShowLevers();

    int levers[2] = {2, 2};
    ZoSprite* sprites[2] = {};
};
