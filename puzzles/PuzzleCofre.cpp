/*
 * Runs the chest lock on an XML screen: three wheels, each stepped forward by its own button, plus
 * a pin button that only re-runs the check. Start builds one strip sprite per wheel, shows it at
 * the kept position and hooks the buttons. Turn advances a wheel, redraws it, plays a good or
 * wrong sound for that wheel alone, then calls Check, which answers the chest once all three equal
 * kTargets. The wheel positions persist across openings until ResetKeptState; Stop only drops the
 * sprite pointers.
 */
#include "puzzles/PuzzleCofre.h"

#include "foundation/ZoLog.h"
#include "gui/ZoButton.h"
#include "gui/ZoSprite.h"

namespace {

// Indexed by the Wheel enum, in the order LEFT, CENTER, RIGHT, as are the two tables below.
const int kTargets[3] = {5, 1, 9};
const char* const kRolls[3] = {"rollLeft", "rollCenter", "rollRight"};
const char* const kWheelButtons[3] = {"bleft", "bcenter", "bright"};

} // namespace

PuzzleCofre::PuzzleCofre() : XmlPuzzle("PuzzleCofre", {"fondo", "fondobot", "out"}) {}

void PuzzleCofre::ResetKeptState() {
    wheels[0] = wheels[1] = wheels[2] = 0;
}

void PuzzleCofre::Start() {
    bool (PuzzleCofre::*const turns[3])() = {&PuzzleCofre::OnLeft, &PuzzleCofre::OnCenter,
                                             &PuzzleCofre::OnRight};
    for (int i = 0; i < 3; ++i) {
        rolls[i] = ShowStrip(kRolls[i], 71, 69, 15.0f);
        ShowFrame(rolls[i], wheels[i]);
        if (ZoButton* button = ShowButton(kWheelButtons[i]))
            button->onClicked.Add(this, turns[i], 0.0f);
    }
    ShowSprite("Open");
    if (ZoButton* pin = ShowButton("bpin"))
        pin->onClicked.Add(this, &PuzzleCofre::OnPin, 0.0f);
}

void PuzzleCofre::Stop() {
    for (ZoSprite*& roll : rolls)
        roll = nullptr;
}

bool PuzzleCofre::OnLeft() {
    Turn(LEFT);
    return false;
}

bool PuzzleCofre::OnCenter() {
    Turn(CENTER);
    return false;
}

bool PuzzleCofre::OnRight() {
    Turn(RIGHT);
    return false;
}

bool PuzzleCofre::OnPin() {
    if (TakesInput())
        Check();
    return false;
}

void PuzzleCofre::Turn(Wheel wheel) {
    if (!TakesInput())
        return;
    // Wheels only turn forward: from 11, (11 + 1) % 12 gives 0.
    wheels[wheel] = (wheels[wheel] + 1) % kPositions;
    ShowFrame(rolls[wheel], wheels[wheel]);
    const bool onTarget = wheels[wheel] == kTargets[wheel];
    // The sound judges only the wheel just turned; the other two may still be off target.
    PlaySound(screen.GetValue(onTarget ? "goodSoundPath" : "wrongSoundPath"));
    Check();
}

void PuzzleCofre::Check() {
    // Every check logs the three positions, whether or not it opens the chest.
    Log("left %i Center %i Right %i\n", wheels[LEFT], wheels[CENTER], wheels[RIGHT]);
    for (int i = 0; i < 3; ++i)
        if (wheels[i] != kTargets[i])
            return;
    CloseThenAnswer("OnChestPuzzleAnswered");
}
