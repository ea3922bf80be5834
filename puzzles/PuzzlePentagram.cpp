/*
 * Runs a rotation puzzle on a Lua screen with five quadrant layouts, each drawn a random starting
 * orientation at opening and turned one 72-degree step by its indexed button. A turn plays the
 * shared rotate animation from the old angle to the new, and the animation's finish runs Check.
 * Without the animation or the quadrant, the turn applies at once and checks directly. Check
 * answers the puzzle when every quadrant's step count is a multiple of five.
 */
#include "puzzles/PuzzlePentagram.h"

#include "foundation/ZoLog.h"
#include "gui/ZoLayout.h"
#include "puzzles/PuzzleRandom.h"

namespace {

const int kOrientations = 5;
const float kStepDegrees = 72.0f;

} // namespace

PuzzlePentagram::PuzzlePentagram(PuzzleRandom& source)
    : LuaPuzzle("PuzzlePentagram", "GUI/PuzzlePentagram.lua", "puzzlePentagram"), random(source) {
    for (int i = 0; i < kQuadrants; ++i)
        buttons[i].Bind(this, &PuzzlePentagram::Turn, i);
}

ZoQuaternion PuzzlePentagram::RotationOf(int stepCount) {
    // Example: 3 steps give 216 degrees, and 5 steps give 360, which looks the same as 0.
    return ZRotationDegrees(float(stepCount) * kStepDegrees);
}

// A draw of all five at 0 counts only after a turn has ended there again.
bool PuzzlePentagram::Start() {
    for (int i = 0; i < kQuadrants; ++i) {
        // Each count starts from the random draw and is shown at once, without animation.
        steps[i] = random.Below(kOrientations);
        if (ZoLayout* quadrant = Indexed("quadrant", i))
            quadrant->SetRotation(RotationOf(steps[i]));
    }
    HookIndexedButtons("button", buttons);
    if (ZoRotationAnimation* rotate = gui.RotationLinearAnimation("rotate"))
        rotate->onFinished.Add(this, &PuzzlePentagram::OnTurnFinished, 0.0f);
    return true;
}

bool PuzzlePentagram::Turning() {
    ZoRotationAnimation* rotate = gui.RotationLinearAnimation("rotate");
    return rotate && rotate->IsRunning();
}

// Without its animation a quadrant takes its new orientation at once.
void PuzzlePentagram::Turn(int i) {
    // Turning() refuses every button while the shared animation runs, so only one quadrant moves
    // at a time.
    if (!IsOpen() || i < 0 || i >= kQuadrants || Turning())
        return;
    ZoLayout* quadrant = Indexed("quadrant", i);
    ZoRotationAnimation* rotate = gui.RotationLinearAnimation("rotate");
    const ZoQuaternion from = RotationOf(steps[i]);
    // Counts only grow; Check reads them modulo 5, so 7 steps mean the same orientation as 2.
    ++steps[i];
    if (!rotate || !quadrant) {
        if (quadrant)
            quadrant->SetRotation(RotationOf(steps[i]));
        Check();
        return;
    }
    // The animation drives this quadrant's SetRotation from the old rotation to the new one.
    rotate->SetTarget(quadrant, &Zo3DObject2::SetRotation);
    rotate->startValue = from;
    rotate->endValue = RotationOf(steps[i]);
    rotate->Play();
}

bool PuzzlePentagram::OnTurnFinished() {
    Check();
    return false;
}

void PuzzlePentagram::Check() {
    for (int step : steps)
        if (step % kOrientations != 0)
            return;
    Log("Won\n");
    CloseThenAnswer("OnPentagramPuzzleAnswered");
}
