#pragma once

#include "gui/ZoCheckboxLayout.h"
#include "puzzles/LuaPuzzle.h"

class PuzzleRandom;

// The astral chart ("GUI/PuzzleAstralTheme.lua"): six concentric quadrants
// and a two-digit year counter. First the player turns each quadrant, one
// step of 360 / "positionCount" degrees per click, until all six stand at
// their reference angles; then every change of the counter turns them to
// where they stand that many years later, and the year 12 solves the chart.
// The numbers are globals of the screen file; each opening draws new start
// positions and resets the counter.
class PuzzleAstralTheme : public LuaPuzzle {
public:
    static constexpr int kQuadrants = 6;

    explicit PuzzleAstralTheme(PuzzleRandom& random);

    // Turns quadrant i from where it shows now to `angle` degrees.
    void TurnQuadrant(int i, int angle);
    // One step of quadrant i (its button).
    void Step(int i);
    // Adds `delta` to the tens or the units digit, modulo 10; before the
    // chart is set only the comment is spoken.
    void ChangeTens(int delta) { ChangeCounter(tens, delta); }
    void ChangeUnits(int delta) { ChangeCounter(units, delta); }

    int Angle(int i) const { return angles[i]; }
    int Tens() const { return tens; }
    int Units() const { return units; }
    bool ChartSet() const { return chartSet; }

private:
    bool Start() override;
    void DrawStart();
    void HookHandlers();
    int StepDegrees() const;
    void ChangeCounter(int& digit, int delta);
    void ShowCounter();
    void TurnToYear(int year);
    bool OnRotationFinished();
    void CheckChart();
    bool AnyTurning();
    void UpdateMarkers();
    bool OnHelpChanged(ZoCheckboxLayout::State state);
    bool OnTensPlus();
    bool OnTensMinus();
    bool OnUnitsPlus();
    bool OnUnitsMinus();
    bool OnDiary();
    bool OnDiaryQuit();

    PuzzleRandom& random;
    int angles[kQuadrants] = {0, 0, 0, 0, 0, 0};
    int tens = 0;
    int units = 0;
    bool chartSet = false;
    float positionCount = 1.0f;
    IndexedHandler<PuzzleAstralTheme> buttons[kQuadrants];
};
