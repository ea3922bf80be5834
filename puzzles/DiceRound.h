#pragma once

#include <array>

class PuzzleRandom;

// The rules of the dice game, apart from its screen: five hidden dice whose
// sum is shown, the player's five faces, and five tries. A confirmation
// with the wrong sum costs nothing; one with the right sum is a try, won
// when the faces are the hidden dice in any order.
class DiceRound {
public:
    static constexpr int kDice = 5;
    static constexpr int kTries = 5;
    using Dice = std::array<int, kDice>;

    enum class Outcome { WRONG_SUM, SOLVED, TRY_AGAIN, LOST };
    struct Verdict {
        Outcome outcome;
        // Hidden dice the faces did not match (0, 2, 3, 4 or 5).
        int unmatched;
        // The id of the line that comments the confirmation.
        const char* comment;
    };

    // A new throw: hidden dice from `random`, every face at 1, five tries.
    void Throw(PuzzleRandom& random);
    // A known throw (hidden values outside 1 to 6 are clamped into it).
    void Start(const Dice& hiddenDice);

    // The face of die `d` goes up by one, 6 going round to 1.
    void NextFace(int d);
    Verdict Confirm();

    int Sum() const { return sumTens * 10 + sumUnits; }
    static int SumOf(const Dice& dice);
    // How many of `hiddenDice` are left when each face takes one equal value.
    static int Unmatched(const Dice& hiddenDice, const Dice& playerFaces);

    Dice hidden{1, 1, 1, 1, 1};
    Dice faces{1, 1, 1, 1, 1};
    int sumTens = 0;
    int sumUnits = 5;
    int triesLeft = kTries;
};
