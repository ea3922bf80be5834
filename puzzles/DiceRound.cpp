/*
 * Rules of one dice round: Throw or Start fixes the hidden dice, their sum as two digits, faces at
 * 1 and five tries; NextFace turns faces and Confirm judges them.
 */
#include "puzzles/DiceRound.h"

#include "puzzles/PuzzleRandom.h"

#include <algorithm>

void DiceRound::Throw(PuzzleRandom& random) {
    Dice drawn;
    for (int& die : drawn)
        die = random.Below(6) + 1;
    Start(drawn);
}

void DiceRound::Start(const Dice& hiddenDice) {
    for (int d = 0; d < kDice; ++d)
        hidden[d] = std::clamp(hiddenDice[d], 1, 6);
    const int sum = SumOf(hidden);
    // Five dice sum to 5 to 30, kept as two digits: 17 gives tens 1 and units 7.
    sumTens = sum / 10;
    sumUnits = sum % 10;
    faces.fill(1);
    triesLeft = kTries;
}

void DiceRound::NextFace(int d) {
    if (d < 0 || d >= kDice)
        return;
    faces[d] = faces[d] >= 6 ? 1 : faces[d] + 1;
}

int DiceRound::SumOf(const Dice& dice) {
    int sum = 0;
    for (int die : dice)
        sum += die;
    return sum;
}

int DiceRound::Unmatched(const Dice& hiddenDice, const Dice& playerFaces) {
    std::array<bool, kDice> taken{};
    int left = kDice;
    // Each face takes the first untaken hidden die of its value: hidden {2,2,5,5,6} against faces
    // {2,5,5,5,1} leaves the second 2 and the 6, so 2.
    for (int face : playerFaces)
        for (int d = 0; d < kDice; ++d)
            if (!taken[d] && hiddenDice[d] == face) {
                taken[d] = true;
                --left;
                break;
            }
    return left;
}

DiceRound::Verdict DiceRound::Confirm() {
    if (SumOf(faces) != Sum())
        return {Outcome::WRONG_SUM, Unmatched(hidden, faces), "Co3329"};
    const int unmatched = Unmatched(hidden, faces);
    if (unmatched == 0)
        return {Outcome::SOLVED, 0, "Co3337"};
    // Only a right sum with wrong dice spends a try.
    if (--triesLeft <= 0)
        return {Outcome::LOST, unmatched, "Co3331"};
    static const char* const comments[] = {"Co3334", "Co3333", "Co3332", "Co3330"};
    // Equal sums leave 2 to 5 unmatched dice.
    return {Outcome::TRY_AGAIN, unmatched, comments[std::clamp(unmatched, 2, 5) - 2]};
}
