/*
 * Adds a small stereo room to a buffer in place. AddReverb mixes both channels to a scaled-down
 * mono signal and feeds it to two Side objects, one per output channel. Each Side sums eight
 * damped feedback Comb delays running in parallel, then passes that sum through four AllPass
 * stages in series. The right Side's delays are kStereoSpread samples longer, so the two tails
 * differ. Each output sample is the dry input plus its side's wet signal, each scaled by its
 * level.
 */
#include "tools/sounds/Reverb.h"

#include <vector>

namespace zotools {

namespace {

class Comb {
public:
    Comb(size_t length, float feedback, float damping)
        : line(length, 0.0f), feedback(feedback), damping(damping) {}
    float Process(float input) {
        // The line is read and written at the same index, so its length is the delay in samples.
        // The length must be at least one, because of the modulo below.
        float output = line[index];
        // This one-pole low-pass on the fed-back signal makes high frequencies fade faster than
        // low ones. A larger damping gives a darker tail.
        filtered = output * (1.0f - damping) + filtered * damping;
        line[index] = input + filtered * feedback;
        index = (index + 1) % line.size();
        return output;
    }

private:
    std::vector<float> line;
    size_t index = 0;
    float feedback;
    float damping;
    float filtered = 0.0f;
};

class AllPass {
public:
    explicit AllPass(size_t length) : line(length, 0.0f) {}
    float Process(float input) {
        float delayed = line[index];
        float output = delayed - input;
        // Uses a fixed 0.5 feedback gain. The output is the delayed value minus the input.
        line[index] = input + delayed * 0.5f;
        index = (index + 1) % line.size();
        return output;
    }

private:
    std::vector<float> line;
    size_t index = 0;
};

// Delay lengths tuned at 44.1 kHz; scaled to the buffer's rate.
const int kCombs[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
const int kAllPasses[] = {556, 441, 341, 225};
const int kStereoSpread = 23;

class Side {
public:
    Side(int rate, int spread, const ReverbSettings& s) {
        double scale = rate / 44100.0;
        // Feedback runs from 0.7 at roomSize 0 to 0.98 at roomSize 1; the default of 0.8 gives
        // 0.924. Feedback below 1 keeps the combs from growing.
        float feedback = s.roomSize * 0.28f + 0.7f;
        for (int length : kCombs) {
            // The spread is added before scaling to the rate. For example, the first right-side
            // comb at 48000 Hz gets (1116+23)*48000/44100 ≈ 1239.7, truncated to 1239 samples.
            combs.emplace_back(static_cast<size_t>((length + spread) * scale), feedback,
                               s.damping * 0.4f);
        }
        for (int length : kAllPasses) {
            allPasses.emplace_back(static_cast<size_t>((length + spread) * scale));
        }
    }
    float Process(float input) {
        float sum = 0.0f;
        for (Comb& c : combs) {
            sum += c.Process(input);
        }
        for (AllPass& a : allPasses) {
            sum = a.Process(sum);
        }
        return sum;
    }

private:
    std::vector<Comb> combs;
    std::vector<AllPass> allPasses;
};

} // namespace

void AddReverb(SoundBuffer& stereo, const ReverbSettings& settings) {
    // Mono and multichannel buffers are returned unchanged.
    if (stereo.channels != 2) {
        return;
    }
    Side left(stereo.rate, 0, settings);
    Side right(stereo.rate, kStereoSpread, settings);
    // The input is scaled down because eight combs are summed, each with feedback close to 1.
    const float inputGain = 0.015f;
    for (size_t i = 0; i < stereo.Frames(); ++i) {
        // Both sides get the same mono input; only their delay lengths differ.
        float in = (stereo.At(i, 0) + stereo.At(i, 1)) * inputGain;
        float wetLeft = left.Process(in);
        float wetRight = right.Process(in);
        stereo.At(i, 0) = stereo.At(i, 0) * settings.dry + wetLeft * settings.wet;
        stereo.At(i, 1) = stereo.At(i, 1) * settings.dry + wetRight * settings.wet;
    }
}

} // namespace zotools
