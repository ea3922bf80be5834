/*
 * Runs the dice guessing game on a Lua screen, with the rules kept in DiceRound. Start throws a
 * new hidden set from the shared PuzzleRandom, shows its sum as two digit layouts, hooks the OK
 * button and the five indexed die buttons, and speaks an opening line. A die press advances that
 * die's face, and OK asks the round for a verdict and speaks its comment. SOLVED answers true and
 * LOST answers false, while any other outcome leaves the game open; quitting answers false.
 */
#include "puzzles/PuzzleDices.h"

#include "features/ButtonHooks.h"
#include "foundation/ZoLog.h"
#include "puzzles/PuzzleRandom.h"
#include "script/ZoVariant.h"

namespace {

const int kPortrait = 8;
const char* const kAnswer = "OnDicesPuzzleAnswered";

const ButtonHook<PuzzleDices> kHooks[] = {
    {"okButton", &PuzzleDices::OnOk},
};

} // namespace

PuzzleDices::PuzzleDices(PuzzleRandom& source)
    : LuaPuzzle("PuzzleDices", "GUI/PuzzleDices.lua", "puzzleDices"), random(source) {
    // Each die handler is bound once here with its own index, which is how OnDie learns which die
    // was pressed.
    for (int d = 0; d < DiceRound::kDice; ++d)
        dice[d].Bind(this, &PuzzleDices::OnDie, d);
}

PuzzleDices::~PuzzleDices() {
    Close();
}

bool PuzzleDices::Start() {
    round.Throw(random);
    // The five %d of the format are filled with the five hidden faces by LogHidden.
    LogHidden("solution %d %d %d %d %d\n");
    ShowSum();
    HookOk(true);
    HookIndexedButtons("dice", dice);
    ShowDice();
    Speak("Co3328", kPortrait);
    return true;
}

void PuzzleDices::HookOk(bool on) {
    ::HookButtons(gui, this, kHooks, on);
}

void PuzzleDices::Stop() {
    HookOk(false);
}

void PuzzleDices::ShowOnly(const ZoString& prefix, int first, int shown) {
    // The loop has no upper bound and ends at the first missing layout, so a value beyond the
    // existing layouts leaves them all hidden.
    for (int v = first;; ++v) {
        ZoLayout* layout = gui.Layout(prefix + ZoString(v));
        if (!layout)
            return;
        layout->SetVisible(v == shown);
    }
}

void PuzzleDices::ShowSum() {
    ShowOnly("digit0Value", 0, round.sumTens);
    ShowOnly("digit1Value", 0, round.sumUnits);
}

void PuzzleDices::ShowDice() {
    for (int d = 0; d < DiceRound::kDice; ++d)
        ShowOnly(ZoString("dice") + ZoString(d) + "Value", 1, round.faces[d]);
}

void PuzzleDices::LogHidden(const char* format) const {
    const DiceRound::Dice& h = round.hidden;
    Log(format, h[0], h[1], h[2], h[3], h[4]);
}

void PuzzleDices::OnDie(int d) {
    if (!IsOpen())
        return;
    round.NextFace(d);
    ShowDice();
}

bool PuzzleDices::OnOk() {
    if (!IsOpen())
        return false;
    const DiceRound::Verdict verdict = round.Confirm();
    Speak(verdict.comment, kPortrait);
    if (verdict.outcome == DiceRound::Outcome::SOLVED) {
        Log("solved\n");
        CloseThenAnswer(kAnswer, ZoVariant(true));
        // Returning here keeps a solved round from logging the hidden dice as game over.
        return false;
    }
    // Every unsolved confirmation logs the hidden dice under gameOver, including ones that let the
    // game go on.
    LogHidden("gameOver %d %d %d %d %d\n");
    if (verdict.outcome == DiceRound::Outcome::LOST)
        CloseThenAnswer(kAnswer, ZoVariant(false));
    return false;
}

// Giving up loses the game.
void PuzzleDices::Quit() {
    CloseThenAnswer(kAnswer, ZoVariant(false));
}
