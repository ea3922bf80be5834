// The rules of the dice game and of the planets' balance, apart from their
// screens.
#include "puzzles/DiceRound.h"
#include "puzzles/PuzzlePlanets.h"
#include "puzzles/PuzzleRandom.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Returns a round already started on `hidden`; the first test shows that Start also resets the
// shown faces to all ones and the tries to five.
DiceRound RoundWith(const DiceRound::Dice& hidden) {
    DiceRound round;
    round.Start(hidden);
    return round;
}

} // namespace

TEST(DiceRoundTest, ShownDigitsAreTheHiddenSum) {
    // Five sixes sum to 30, so the tens digit is 3 and the units digit is 0; five ones sum to 5,
    // giving tens 0 and units 5.
    EXPECT_EQ(RoundWith({6, 6, 6, 6, 6}).sumTens, 3);
    EXPECT_EQ(RoundWith({6, 6, 6, 6, 6}).sumUnits, 0);
    EXPECT_EQ(RoundWith({1, 1, 1, 1, 1}).sumTens, 0);
    EXPECT_EQ(RoundWith({1, 1, 1, 1, 1}).sumUnits, 5);
    const DiceRound round = RoundWith({2, 3, 4, 5, 5});
    // 2 + 3 + 4 + 5 + 5 = 19.
    EXPECT_EQ(round.Sum(), 19);
    EXPECT_EQ(round.faces, (DiceRound::Dice{1, 1, 1, 1, 1}));
    EXPECT_EQ(round.triesLeft, 5);
}

// The same seed gives the same throw, every die from 1 to 6.
TEST(DiceRoundTest, ThrowFollowsTheSeed) {
    // Two generators with the same seed give equal throws; the later loop with seed 7 checks that
    // 200 throws keep every die within 1 to 6 and that Sum agrees with SumOf.
    PuzzleRandom a(1234);
    PuzzleRandom b(1234);
    DiceRound first;
    DiceRound second;
    first.Throw(a);
    second.Throw(b);
    EXPECT_EQ(first.hidden, second.hidden);
    PuzzleRandom random(7);
    for (int i = 0; i < 200; ++i) {
        DiceRound round;
        round.Throw(random);
        for (int die : round.hidden) {
            EXPECT_GE(die, 1);
            EXPECT_LE(die, 6);
        }
        EXPECT_EQ(round.Sum(), DiceRound::SumOf(round.hidden));
    }
}

TEST(DiceRoundTest, FacesGoRoundFromSixToOne) {
    DiceRound round = RoundWith({1, 2, 3, 4, 5});
    // Die 2 starts at 1, so five steps bring it to 6 and the sixth brings it back to 1; indices 5
    // and -1 leave every face unchanged.
    for (int i = 0; i < 5; ++i)
        round.NextFace(2);
    EXPECT_EQ(round.faces[2], 6);
    round.NextFace(2);
    EXPECT_EQ(round.faces[2], 1);
    round.NextFace(5); // no such die
    round.NextFace(-1);
    EXPECT_EQ(round.faces, (DiceRound::Dice{1, 1, 1, 1, 1}));
}

TEST(DiceRoundTest, ConfirmationsCompareMultisets) {
    struct Case {
        DiceRound::Dice hidden;
        DiceRound::Dice faces;
        DiceRound::Outcome outcome;
        int unmatched;
        const char* comment;
    };
    using O = DiceRound::Outcome;
    // Each case sets the faces directly and confirms once. With {1, 3, 3, 3, 5} against {2, 2, 3,
    // 3, 5}, the two 3s and the 5 pair off, leaving the 1 and one 3 unmatched (2); both sums are
    // 15, so the outcome is TRY_AGAIN. The last case sums 29 against 30, so it is WRONG_SUM.
    const Case cases[] = {
        {{5, 4, 3, 2, 1}, {1, 2, 3, 4, 5}, O::SOLVED, 0, "Co3337"},
        {{1, 3, 3, 3, 5}, {2, 2, 3, 3, 5}, O::TRY_AGAIN, 2, "Co3334"},
        {{1, 1, 4, 4, 5}, {2, 2, 2, 4, 5}, O::TRY_AGAIN, 3, "Co3333"},
        {{1, 1, 1, 6, 6}, {3, 3, 3, 3, 3}, O::TRY_AGAIN, 5, "Co3330"},
        {{2, 2, 2, 2, 2}, {1, 1, 1, 1, 6}, O::TRY_AGAIN, 5, "Co3330"},
        {{6, 1, 1, 1, 1}, {2, 2, 2, 2, 2}, O::TRY_AGAIN, 5, "Co3330"},
        {{6, 6, 6, 6, 6}, {6, 6, 6, 6, 5}, O::WRONG_SUM, 1, "Co3329"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.comment));
        DiceRound round = RoundWith(c.hidden);
        round.faces = c.faces;
        const DiceRound::Verdict verdict = round.Confirm();
        EXPECT_EQ(verdict.outcome, c.outcome);
        EXPECT_EQ(verdict.unmatched, c.unmatched);
        EXPECT_STREQ(verdict.comment, c.comment);
    }
    // Four of the hidden dice matched with an equal sum: the fifth matches.
    EXPECT_EQ(DiceRound::Unmatched({1, 2, 2, 5, 6}, {2, 6, 1, 5, 2}), 0);
    // One 3 of the hidden dice finds no partner among the faces.
    EXPECT_EQ(DiceRound::Unmatched({3, 3, 4, 4, 4}, {3, 4, 4, 4, 4}), 1);
}

TEST(DiceRoundTest, OnlyRightSumsUseTriesAndTheFifthLoses) {
    DiceRound round = RoundWith({1, 3, 3, 3, 5});
    round.faces = {1, 1, 1, 1, 1};
    // The faces sum to 5 against a hidden sum of 15, so twelve confirmations spend no tries. Then
    // four right-sum misses use tries 5 down to 1, and the fifth is LOST.
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(round.Confirm().outcome, DiceRound::Outcome::WRONG_SUM);
    EXPECT_EQ(round.triesLeft, 5);
    round.faces = {2, 2, 3, 3, 5};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(round.Confirm().outcome, DiceRound::Outcome::TRY_AGAIN);
    EXPECT_EQ(round.triesLeft, 1);
    const DiceRound::Verdict last = round.Confirm();
    EXPECT_EQ(last.outcome, DiceRound::Outcome::LOST);
    EXPECT_STREQ(last.comment, "Co3331");
}

// The balance is twice the difference of the arms, held to five degrees.
TEST(PlanetsBalanceTest, BalanceIsHeldToFiveDegrees) {
    // Each row is left, right, expected. For 3 and 5, twice the difference gives 4, and the
    // swapped pair gives -4. For 2 and 5 the result 6 is held to 5, and for 0 and 9 the result 18
    // is held to 5.
    const int cases[][3] = {{3, 5, 4}, {5, 3, -4}, {2, 5, 5}, {5, 2, -5}, {0, 9, 5},
                            {4, 4, 0}, {0, 0, 0},  {6, 7, 2}, {7, 6, -2}, {1, 3, 4}};
    for (const auto& c : cases)
        EXPECT_EQ(PuzzlePlanets::Balance(c[0], c[1]), c[2]) << c[0] << " / " << c[1];
}

TEST(PlanetsBalanceTest, MassKindsByFile) {
    // Only the three stock mass files map to a kind; the planet file and the empty path give -1.
    EXPECT_EQ(PuzzlePlanets::KindOf("GUI/PuzzlePlanetsSmallMasse.lua"), PuzzlePlanets::SMALL);
    EXPECT_EQ(PuzzlePlanets::KindOf("GUI/PuzzlePlanetsMediumMasse.lua"), PuzzlePlanets::MEDIUM);
    EXPECT_EQ(PuzzlePlanets::KindOf("GUI/PuzzlePlanetsBigMasse.lua"), PuzzlePlanets::BIG);
    EXPECT_EQ(PuzzlePlanets::KindOf("GUI/PuzzlePlanetsSaturn.lua"), -1);
    EXPECT_EQ(PuzzlePlanets::KindOf(""), -1);
}
