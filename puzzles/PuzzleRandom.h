#pragma once

#include <cstdint>
#include <random>

// The draws of the puzzles that open in a random state (the astral chart's
// start, the pentagram's orientations, the dice, the planets). The game seeds
// it from the clock at each opening; tests seed it with a fixed value so that
// every draw is known.
class PuzzleRandom {
public:
    explicit PuzzleRandom(uint32_t seed = 1) : engine(seed) {}

    void Seed(uint32_t seed) { engine.seed(seed); }
    // A whole number from 0 to n - 1; 0 when n < 1.
    int Below(int n) {
        if (n < 1)
            return 0;
        return std::uniform_int_distribution<int>(0, n - 1)(engine);
    }

private:
    std::mt19937 engine;
};
