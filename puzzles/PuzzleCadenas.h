#pragma once

#include "foundation/ZoIntrusivePtr.h"
#include "puzzles/XmlPuzzle.h"
#include "render/ZoImg.h"

// The padlock: four digit wheels turned by dragging (up adds one, anything
// else takes one away), five progress lights, and a four-digit solution
// read from the screen's "Solution" value (1915 without it). Wheels and
// progress start at 0 at every waking.
class PuzzleCadenas : public XmlPuzzle {
public:
    static constexpr int kWheels = 4;

    PuzzleCadenas();

    // The turn rule for the wheel button `index`: `up` when the pointer
    // moved up between press and release.
    void Turn(int index, bool up);
    int Wheel(int index) const { return wheels[index]; }
    int Progress() const { return progress; }
    int Solution() const { return solution; }

private:
    void Start() override;
    void Stop() override;
    void FindLights();
    void FindWheels();
    bool OnPress();
    bool OnRelease();
    void UpdateProgress();
    void ShowProgress();
    void ShowDigit(int index);
    int Digit(int index) const;

    int solution = 1915;
    int wheels[kWheels] = {0, 0, 0, 0};
    int progress = 0;
    int pressY = 0;
    ZoSprite* lights[5] = {};
    ZoSprite* wheelSprites[kWheels] = {};
    ZoButton* wheelButtons[kWheels] = {};
    ZoIntrusivePtr<ZoImg> digits[10];
};
