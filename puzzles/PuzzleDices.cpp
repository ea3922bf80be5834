#include "puzzles/PuzzleDices.h"

#include "features/ButtonHooks.h"
#include "foundation/ZoLog.h"
#include "puzzles/PuzzleRandom.h"
#include "script/ZoVariant.h"

namespace {

const int kPortrait = 8;
const char* const kAnswer = "OnDicesPuzzleAnswered";

const ButtonHook<PuzzleDices> kHooks[] = {
    {"quitButton", &PuzzleDices::OnQuit},
    {"okButton", &PuzzleDices::OnOk},
};

} // namespace

PuzzleDices::~PuzzleDices() {
    Close();
}

void PuzzleDices::WakeUp(PuzzleRandom& random) {
    if (!OpenScreen("PuzzleDices", "GUI/PuzzleDices.lua", "puzzleDices"))
        return;
    random.Seed(ClockSeed());
    round.Throw(random);
    LogHidden("solution %d %d %d %d %d\n");
    ShowSum();
    HookButtons(true);
    ShowDice();
    Comment("Co3328", kPortrait);
}

void PuzzleDices::HookButtons(bool on) {
    ::HookButtons(gui, this, kHooks, on);
    const ButtonHook<PuzzleDices> dice[DiceRound::kDice] = {
        {"dice0", &PuzzleDices::OnDie0}, {"dice1", &PuzzleDices::OnDie1},
        {"dice2", &PuzzleDices::OnDie2}, {"dice3", &PuzzleDices::OnDie3},
        {"dice4", &PuzzleDices::OnDie4},
    };
    ::HookButtons(gui, this, dice, on);
}

void PuzzleDices::Stop() {
    HookButtons(false);
}

void PuzzleDices::ShowOnly(const ZoString& prefix, int first, int shown) {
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

bool PuzzleDices::OnDie(int d) {
    if (!IsOpen())
        return false;
    round.NextFace(d);
    ShowDice();
    return false;
}

bool PuzzleDices::OnOk() {
    if (!IsOpen())
        return false;
    const DiceRound::Verdict verdict = round.Confirm();
    Comment(verdict.comment, kPortrait);
    if (verdict.outcome == DiceRound::Outcome::SOLVED) {
        Log("solved\n");
        CloseThenAnswer(kAnswer, ZoVariant(true));
        return false;
    }
    LogHidden("gameOver %d %d %d %d %d\n");
    if (verdict.outcome == DiceRound::Outcome::LOST)
        CloseThenAnswer(kAnswer, ZoVariant(false));
    return false;
}

bool PuzzleDices::OnQuit() {
    if (IsOpen())
        CloseThenAnswer(kAnswer, ZoVariant(false));
    return false;
}
