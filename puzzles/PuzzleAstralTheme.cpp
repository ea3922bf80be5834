/*
 * Drives the astral chart: Start reads the position count, draws start angles, hooks the buttons
 * and resets the counter. Step buttons turn quadrants through TurnQuadrant, whose finished
 * animations call CheckChart. Once every quadrant rests on its solution, the counter buttons call
 * TurnToYear, and year 12 closes the puzzle and answers the script. Offsets, solutions and yearly
 * turns are read from the screen's globals each time they are needed.
 */
#include "puzzles/PuzzleAstralTheme.h"

#include "features/ButtonHooks.h"
#include "foundation/ZoLog.h"
#include "gui/ZoSpriteLayout.h"
#include "puzzles/PuzzleRandom.h"

#include <string>

namespace {

// A chart needs at least one position and a step of at least one degree.
const float kMostPositions = 360.0f;
const int kSolvingYear = 12;
const int kPortrait = 0;
const char* const kDigitFolder = "2D/puzzles/AstralTheme/";

// Truncated towards zero; numbers past what the chart can show are held
// at its edge rather than overflowing.
int Whole(double value) {
    const double limit = 1.0e9;
    // NaN fails this test too and is told apart by not equalling itself, giving 0; -2e9 gives
    // -1e9, 2e9 gives 1e9 and -3.7 gives -3.
    if (!(value > -limit))
        return value != value ? 0 : -int(limit);
    return value < limit ? int(value) : int(limit);
}

} // namespace

PuzzleAstralTheme::PuzzleAstralTheme(PuzzleRandom& source)
    : LuaPuzzle("PuzzleAstralTheme", "GUI/PuzzleAstralTheme.lua", "puzzleAstralTheme"),
      random(source) {
    for (int i = 0; i < kQuadrants; ++i)
        buttons[i].Bind(this, &PuzzleAstralTheme::Step, i);
}

// A position count below one would divide by zero in the step and the draw.
bool PuzzleAstralTheme::Start() {
    // A chart set in an earlier opening must not carry over, since it would block the steps and
    // unlock the counter.
    chartSet = false;
    positionCount = float(Number("positionCount"));
    // Written negated so that a NaN count, which fails both comparisons, is refused too; a missing
    // or non-number global reads as 0 and is refused.
    if (!(positionCount >= 1.0f && positionCount <= kMostPositions)) {
        Log("[PuzzleAstralTheme::WakeUp] positionCount %g is not a count of 1 to 360 "
            "positions: the chart stays closed\n",
            double(positionCount));
        return false;
    }
    DrawStart();
    HookHandlers();
    tens = units = 0;
    ShowCounter();
    if (ZoCheckboxLayout* help = gui.CheckboxLayout("helpButton"))
        help->SetState(ZoCheckboxLayout::UNACTIVE);
    UpdateMarkers();
    if (ZoLayout* diary = gui.Layout("diary"))
        diary->SetVisible(false);
    return true;
}

int PuzzleAstralTheme::StepDegrees() const {
    // Truncated: 12 positions give 30 degrees and 7 give 51, so seven steps add 357 degrees.
    return Whole(360.0f / positionCount);
}

void PuzzleAstralTheme::DrawStart() {
    for (int i = 0; i < kQuadrants; ++i) {
        const int offset = Whole(Number((NameOf("quadrant", i) + "Offset").CStr()));
        // Offset plus a random whole number of steps, with the count truncated to int: offset 30,
        // 12 positions and a draw of 4 give 150.
        angles[i] = offset + StepDegrees() * random.Below(int(positionCount));
        if (ZoLayout* quadrant = Indexed("quadrant", i))
            quadrant->SetRotation(ZRotationDegrees(float(angles[i])));
    }
}

// The quadrants turn on validation: a button's up signal also fires when
// the pointer slides off it while pressed.
void PuzzleAstralTheme::HookHandlers() {
    HookIndexedButtons("button", buttons);
    static const ButtonHook<PuzzleAstralTheme> kButtons[] = {
        {"dizainePlusButton", &PuzzleAstralTheme::OnTensPlus},
        {"dizaineMinusButton", &PuzzleAstralTheme::OnTensMinus},
        {"unitPlusButton", &PuzzleAstralTheme::OnUnitsPlus},
        {"unitMinusButton", &PuzzleAstralTheme::OnUnitsMinus},
        {"diaryButton", &PuzzleAstralTheme::OnDiary},
        {"diaryQuitButton", &PuzzleAstralTheme::OnDiaryQuit}};
    HookButtons(gui, this, kButtons, true);
    for (int i = 0; i < kQuadrants; ++i)
        if (ZoRotationAnimation* rotate = gui.RotationLinearAnimation(NameOf("rotate", i)))
            rotate->onFinished.Add(this, &PuzzleAstralTheme::OnRotationFinished, 0.0f);
    if (ZoCheckboxLayout* help = gui.CheckboxLayout("helpButton"))
        help->onStateChanged.Add(this, &PuzzleAstralTheme::OnHelpChanged, 0.0f);
    if (ZoButtonLayout* scroll = gui.ButtonLayout("scrollButton"))
        scroll->SetClickPassThrough(true);
}

// Without its animation a quadrant shows its new angle at once, and the
// chart is checked as if the animation had ended.
void PuzzleAstralTheme::TurnQuadrant(int i, int angle) {
    if (i < 0 || i >= kQuadrants)
        return;
    ZoLayout* quadrant = Indexed("quadrant", i);
    ZoRotationAnimation* rotate = gui.RotationLinearAnimation(NameOf("rotate", i));
    // The target is stored before any animation runs, so CheckChart sees it when the rotation
    // ends; it is not reduced modulo 360 and grows with each step.
    angles[i] = angle;
    const ZoQuaternion target = ZRotationDegrees(float(angle));
    if (!rotate || !quadrant) {
        if (quadrant)
            quadrant->SetRotation(target);
        CheckChart();
        return;
    }
    // Stopping first lets a quadrant clicked mid-turn start again from the rotation it shows now.
    rotate->Stop();
    rotate->SetTarget(quadrant, &Zo3DObject2::SetRotation);
    rotate->startValue = quadrant->Rotation();
    rotate->endValue = target;
    rotate->Play();
}

void PuzzleAstralTheme::Step(int i) {
    if (IsOpen() && !chartSet && i >= 0 && i < kQuadrants)
        TurnQuadrant(i, angles[i] + StepDegrees());
}

bool PuzzleAstralTheme::OnRotationFinished() {
    CheckChart();
    return false;
}

bool PuzzleAstralTheme::AnyTurning() {
    for (int i = 0; i < kQuadrants; ++i) {
        ZoRotationAnimation* rotate = gui.RotationLinearAnimation(NameOf("rotate", i));
        if (rotate && rotate->IsRunning())
            return true;
    }
    return false;
}

// The chart counts as set once the last turning quadrant has stopped with
// all six at their reference angles.
void PuzzleAstralTheme::CheckChart() {
    // Several quadrants may turn at once; each finish calls here, and only the last one to stop
    // goes on to compare.
    if (!IsOpen() || chartSet || AnyTurning())
        return;
    for (int i = 0; i < kQuadrants; ++i) {
        // C++ % keeps the sign: -30 gives -30, lifted to 330; 750 gives 30.
        int reduced = angles[i] % 360;
        if (reduced < 0)
            reduced += 360;
        if (reduced != Whole(Number((NameOf("quadrant", i) + "Solution").CStr())))
            return;
    }
    // Once the chart is set, the help is hidden and disabled, so UpdateMarkers hides the markers,
    // and the step buttons vanish.
    chartSet = true;
    if (ZoCheckboxLayout* help = gui.CheckboxLayout("helpButton")) {
        help->SetState(ZoCheckboxLayout::UNACTIVE_DISABLED);
        help->SetVisible(false);
    }
    UpdateMarkers();
    for (int i = 0; i < kQuadrants; ++i)
        if (ZoLayout* button = Indexed("button", i))
            button->SetVisible(false);
}

void PuzzleAstralTheme::UpdateMarkers() {
    ZoCheckboxLayout* help = gui.CheckboxLayout("helpButton");
    // Markers show only while the help checkbox is ACTIVE; without the checkbox they stay hidden.
    const bool shown = help && help->GetState() == ZoCheckboxLayout::ACTIVE;
    for (int i = 0; i < kQuadrants; ++i)
        if (ZoLayout* marker = Indexed("marker", i))
            marker->SetVisible(shown);
}

bool PuzzleAstralTheme::OnHelpChanged(ZoCheckboxLayout::State) {
    UpdateMarkers();
    return false;
}

void PuzzleAstralTheme::ChangeCounter(int& digit, int delta) {
    if (!IsOpen())
        return;
    if (!chartSet) {
        Speak("Ma2739", kPortrait);
        return;
    }
    // Wraps both ways: 9 + 1 gives 0, and 0 - 1 gives (-1 + 10) % 10 = 9.
    digit = ((digit + delta) % 10 + 10) % 10;
    ShowCounter();
}

void PuzzleAstralTheme::ShowCounter() {
    const int digits[2] = {tens, units};
    const char* const names[2] = {"dizaineCountText", "unitCountText"};
    for (int k = 0; k < 2; ++k)
        if (ZoSpriteLayout* text = gui.SpriteLayout(names[k]))
            text->load(ZoString(kDigitFolder) + std::to_string(digits[k]).c_str() + ".png");
    if (chartSet)
        TurnToYear(tens * 10 + units);
}

// Each quadrant at its reference angle plus its turns over `year` years;
// the solving year closes the chart while the last turns start.
void PuzzleAstralTheme::TurnToYear(int year) {
    for (int i = 0; i < kQuadrants; ++i) {
        const ZoString name = NameOf("quadrant", i);
        const float perYear = float(Number((name + "RevolutionPerYear").CStr()));
        const float solution = float(Number((name + "Solution").CStr()));
        // Half a turn a year, year 3 and solution 90 give 0.5 * 3 * 360 + 90 = 630.
        TurnQuadrant(i, Whole(perYear * float(year) * 360.0f + solution));
    }
    // Only 12 (tens 1, units 2) wins; every other year just turns the quadrants.
    if (year != kSolvingYear)
        return;
    Log("Won\n");
    // The turns for year 12 have already started when the screen closes; the line is spoken after
    // the script's answer has run.
    CloseThenAnswer("OnAstralThemePuzzleAnswered");
    Speak("Ma1103", kPortrait);
}

// The counter and diary handlers return false so that the signal's other listeners still run.
bool PuzzleAstralTheme::OnTensPlus() {
    ChangeTens(1);
    return false;
}

bool PuzzleAstralTheme::OnTensMinus() {
    ChangeTens(-1);
    return false;
}

bool PuzzleAstralTheme::OnUnitsPlus() {
    ChangeUnits(1);
    return false;
}

bool PuzzleAstralTheme::OnUnitsMinus() {
    ChangeUnits(-1);
    return false;
}

// Start hides the diary; these two show and hide it without touching the chart.
bool PuzzleAstralTheme::OnDiary() {
    if (ZoLayout* diary = gui.Layout("diary"))
        diary->SetVisible(true);
    return false;
}

bool PuzzleAstralTheme::OnDiaryQuit() {
    if (ZoLayout* diary = gui.Layout("diary"))
        diary->SetVisible(false);
    return false;
}
