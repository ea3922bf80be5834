/*
 * Builds the demo's music and interface sounds and maps command-line names to them. A theme is a
 * list of Chords, one per bar, plus MelodyNotes. Arrange turns these into a four-part Score of
 * pad, bass, arpeggio and bell melody, which RenderScore renders and Normalise levels. The
 * interface sounds are single chime parts cut short by Trim. MakePiece looks up its own names
 * first, then the puzzle sounds, then the ambiences.
 */
#include "tools/sounds/Pieces.h"

#include "tools/sounds/Ambiences.h"
#include "tools/sounds/PuzzleSounds.h"
#include "tools/sounds/Score.h"
#include "tools/sounds/Seascapes.h"
#include "tools/sounds/Synth.h"

#include <algorithm>

namespace zotools {

namespace {

// A chord of the arrangement: the pad's voicing and the bass root.
struct Chord {
    // MIDI notes the pad holds for the whole bar; root is the bass note. For example, D is {50,
    // 57, 61, 66} over 38.
    std::vector<int> voicing;
    int root;
};

// A melody note written as (bar, beat in the bar, length in beats, MIDI note).
struct MelodyNote {
    // Bars count from 1, since MelodyPart subtracts 1. Beats count from 0 within the bar.
    int bar;
    double beat;
    double length;
    int midi;
};

// Every arrangement here is in four beats per bar.
const double kBeatsPerBar = 4.0;

ScorePart PadPart(const std::vector<Chord>& bars) {
    ScorePart part{Instrument::Pad, 0.16f, 0.0f, {}};
    for (size_t b = 0; b < bars.size(); ++b) {
        for (int note : bars[b].voicing) {
            part.notes.push_back({b * kBeatsPerBar, kBeatsPerBar, note, 0.8f});
        }
    }
    return part;
}

ScorePart BassPart(const std::vector<Chord>& bars) {
    ScorePart part{Instrument::Bass, 0.22f, 0.0f, {}};
    for (size_t b = 0; b < bars.size(); ++b) {
        // The root sounds from beat 0 for 2.5 beats, then again more softly from beat 2.5 for 1.5
        // beats, filling the bar.
        part.notes.push_back({b * kBeatsPerBar, 2.5, bars[b].root, 0.9f});
        part.notes.push_back({b * kBeatsPerBar + 2.5, 1.5, bars[b].root, 0.6f});
    }
    return part;
}

// Eighth notes up and down the chord an octave above the pad, softly,
// with the first of every beat a little stronger.
ScorePart ArpeggioPart(const std::vector<Chord>& bars, float gain) {
    // The steps index the chord's notes modulo its size. With the four-note chords all four sound,
    // but Em9's fifth note is never picked.
    static const int pattern[] = {0, 1, 2, 3, 2, 1, 3, 1};
    ScorePart part{Instrument::Pluck, gain, 0.35f, {}};
    for (size_t b = 0; b < bars.size(); ++b) {
        const std::vector<int>& chord = bars[b].voicing;
        for (int step = 0; step < 8; ++step) {
            int note = chord[pattern[step] % chord.size()] + 12;
            // Even steps fall on the beats (0, 1, 2, 3) and get velocity 0.7; the off-beats get
            // 0.5.
            float velocity = step % 2 == 0 ? 0.7f : 0.5f;
            part.notes.push_back({b * kBeatsPerBar + step * 0.5, 0.5, note, velocity});
        }
    }
    return part;
}

ScorePart MelodyPart(const std::vector<MelodyNote>& melody, float gain) {
    ScorePart part{Instrument::Bell, gain, -0.25f, {}};
    for (const MelodyNote& n : melody) {
        // For example, {3, 2, 1, 76} starts at (3-1)×4+2 = 10 beats.
        double start = (n.bar - 1) * kBeatsPerBar + n.beat;
        part.notes.push_back({start, n.length, n.midi, n.beat == 0.0 ? 0.85f : 0.75f});
    }
    return part;
}

Score Arrange(double bpm, const std::vector<Chord>& bars, const std::vector<MelodyNote>& melody) {
    Score score;
    score.bpm = bpm;
    // The length in beats is the bar count × 4. MenuTheme's 20 bars give 80 beats, about 66.7 s at
    // 72 bpm.
    score.beats = bars.size() * kBeatsPerBar;
    score.parts = {PadPart(bars), BassPart(bars), ArpeggioPart(bars, 0.11f),
                   MelodyPart(melody, 0.30f)};
    score.reverb = ReverbSettings{0.82f, 0.4f, 0.35f, 0.85f};
    return score;
}

// Cuts an interface sound to `seconds` with a short fade so that it ends
// without a click.
SoundBuffer Trim(SoundBuffer sound, double seconds) {
    // Only ever shortens: a sound already shorter than the requested time keeps its own length.
    size_t frames = std::min(sound.Frames(), sound.FramesFor(seconds));
    sound.samples.resize(frames * sound.channels);
    // The fade covers 20 ms, or the whole sound if it is shorter. It is applied from the end
    // backwards, so the last frame gets gain 0 and earlier frames approach 1.
    size_t fade = std::min(frames, sound.FramesFor(0.02));
    for (size_t i = 0; i < fade; ++i) {
        float gain = static_cast<float>(i) / static_cast<float>(fade);
        for (int c = 0; c < sound.channels; ++c) {
            sound.At(frames - 1 - i, c) *= gain;
        }
    }
    return sound;
}

SoundBuffer Chimes(int rate, const std::vector<int>& notes, double spacingBeats, double seconds) {
    Score score;
    score.bpm = 60.0;
    // At 60 bpm a beat is one second. MenuChoiceSound's two notes at 0.07 beats land 70 ms apart,
    // in a 0.14-beat score.
    score.beats = notes.size() * spacingBeats;
    ScorePart part{Instrument::Chime, 0.5f, 0.0f, {}};
    for (size_t i = 0; i < notes.size(); ++i) {
        // Each later note is 0.1 quieter: PickUpSound's four notes get 0.9, 0.8, 0.7 and 0.6.
        part.notes.push_back({i * spacingBeats, 0.05, notes[i], 0.9f - 0.1f * i});
    }
    score.parts.push_back(part);
    score.reverb = ReverbSettings{0.5f, 0.5f, 0.3f, 1.0f};
    // Trimmed before normalising, so the 0.5 peak is set on the part that remains.
    SoundBuffer out = Trim(RenderScore(score, rate, false), seconds);
    Normalise(out, 0.5f);
    return out;
}

} // namespace

SoundBuffer MenuTheme(int rate) {
    const Chord D{{50, 57, 61, 66}, 38}, Bm{{47, 54, 57, 62}, 35}, G{{55, 59, 62, 66}, 43},
        A{{52, 57, 61, 64}, 45}, Asus{{52, 57, 62, 64}, 45}, Fsm{{54, 57, 61, 64}, 42},
        Em{{52, 55, 59, 62}, 40}, Em9{{52, 55, 59, 62, 66}, 40};
    // Twenty bars, one chord each; their count sets the score's length in Arrange.
    std::vector<Chord> bars = {D,  G, D,  Bm, G,  A, D,   Fsm, G, Asus,
                               Bm, G, Em, A,  Bm, G, Em9, A,   G, Asus};
    std::vector<MelodyNote> melody = {
        {3, 0, 2, 78},      {3, 2, 1, 76},  {3, 3, 1, 74},  {4, 0, 1.5, 74},
        {4, 1.5, 0.5, 73},  {4, 2, 2, 71},  {5, 0, 1, 71},  {5, 1, 1, 74},
        {5, 2, 2, 78},      {6, 0, 3, 76},  {7, 0, 1, 78},  {7, 1, 1, 81},
        {7, 2, 1, 78},      {7, 3, 1, 76},  {8, 0, 2, 73},  {8, 2, 2, 69},
        {9, 0, 1, 71},      {9, 1, 1, 74},  {9, 2, 1, 76},  {9, 3, 1, 78},
        {10, 0, 4, 76},     {11, 0, 1, 74}, {11, 1, 1, 78}, {11, 2, 2, 81},
        {12, 0, 1, 79},     {12, 1, 1, 78}, {12, 2, 2, 74}, {13, 0, 1.5, 76},
        {13, 1.5, 0.5, 78}, {13, 2, 1, 79}, {13, 3, 1, 71}, {14, 0, 2, 73},
        {14, 2, 2, 76},     {15, 0, 1, 74}, {15, 1, 1, 78}, {15, 2, 1.5, 81},
        {15, 3.5, 0.5, 78}, {16, 0, 1, 79}, {16, 1, 1, 78}, {16, 2, 1, 76},
        {16, 3, 1, 74},     {17, 0, 2, 78}, {17, 2, 1, 76}, {17, 3, 1, 71},
        {18, 0, 2, 73},     {18, 2, 1, 76}, {18, 3, 1, 69}, {19, 0, 4, 74}};
    // Rendered at 72 bpm with the shared arrangement, then levelled to a 0.6 peak.
    SoundBuffer out = RenderScore(Arrange(72.0, bars, melody), rate, true);
    Normalise(out, 0.6f);
    return out;
}

SoundBuffer CreditsTheme(int rate) {
    const Chord F{{53, 57, 60, 64}, 41}, C{{48, 55, 60, 64}, 36}, Dm{{50, 57, 62, 65}, 38},
        Bb{{46, 53, 58, 62}, 46}, Gm{{55, 58, 62, 65}, 43}, Csus{{48, 55, 60, 65}, 36};
    std::vector<Chord> bars = {F, C, Dm, Bb, F, C, Bb, C, Dm, Bb, F, C, Dm, Bb, Gm, Csus};
    std::vector<MelodyNote> melody = {
        {1, 0, 1, 69},    {1, 1, 1, 72},      {1, 2, 2, 77},  {2, 0, 1, 76},  {2, 1, 1, 74},
        {2, 2, 2, 72},    {3, 0, 1, 74},      {3, 1, 1, 77},  {3, 2, 2, 81},  {4, 0, 1, 79},
        {4, 1, 1, 77},    {4, 2, 2, 74},      {5, 0, 1, 72},  {5, 1, 1, 77},  {5, 2, 1, 81},
        {5, 3, 1, 79},    {6, 0, 2, 76},      {6, 2, 2, 79},  {7, 0, 1, 77},  {7, 1, 1, 74},
        {7, 2, 1, 70},    {7, 3, 1, 74},      {8, 0, 4, 72},  {9, 0, 1, 69},  {9, 1, 1, 74},
        {9, 2, 2, 77},    {10, 0, 1, 77},     {10, 1, 1, 74}, {10, 2, 2, 70}, {11, 0, 1, 69},
        {11, 1, 1, 72},   {11, 2, 1, 77},     {11, 3, 1, 81}, {12, 0, 2, 79}, {12, 2, 2, 76},
        {13, 0, 1.5, 77}, {13, 1.5, 0.5, 76}, {13, 2, 2, 74}, {14, 0, 1, 74}, {14, 1, 1, 77},
        {14, 2, 2, 79},   {15, 0, 1, 77},     {15, 1, 1, 74}, {15, 2, 1, 72}, {15, 3, 1, 70},
        {16, 0, 4, 72}};
    SoundBuffer out = RenderScore(Arrange(80.0, bars, melody), rate, true);
    Normalise(out, 0.6f);
    return out;
}

SoundBuffer MenuChoiceSound(int rate) {
    return Chimes(rate, {81, 88}, 0.07, 0.45);
}

SoundBuffer PageClickSound(int rate) {
    SoundBuffer tick = Chimes(rate, {100}, 0.05, 0.12);
    SoundBuffer noise = MakeNoiseBurst(rate, 2, 0.015, 0.15f, 7);
    // The noise burst is mixed from frame 0 onto the tick. Mixing can raise the peak, so the sum
    // is normalised again to 0.45.
    MixInto(tick, noise, 0, 1.0f);
    Normalise(tick, 0.45f);
    return tick;
}

SoundBuffer PickUpSound(int rate) {
    return Chimes(rate, {86, 90, 93, 98}, 0.06, 0.9);
}

bool MakePiece(const std::string& name, int rate, SoundBuffer& out) {
    if (name == "menu-theme") {
        out = MenuTheme(rate);
    } else if (name == "credits-theme") {
        out = CreditsTheme(rate);
    } else if (name == "menu-choice") {
        out = MenuChoiceSound(rate);
    } else if (name == "page-click") {
        out = PageClickSound(rate);
    } else if (name == "pick-up") {
        out = PickUpSound(rate);
    } else if (name == "comic-dusk-sea") {
        out = DuskSeaSound(rate);
    } else if (name == "comic-landing") {
        out = LandingSound(rate);
    } else if (name == "comic-hill-wind") {
        out = HillWindSound(rate);
    } else if (!MakePuzzleSound(name, rate, out)) {
        return MakeAmbience(name, rate, out);
    }
    return true;
}

std::vector<std::string> PieceNames() {
    std::vector<std::string> names = {"menu-theme",    "credits-theme",  "menu-choice",
                                      "page-click",    "pick-up",        "comic-dusk-sea",
                                      "comic-landing", "comic-hill-wind"};
    // Lists this file's names, then the ambiences, then the puzzle sounds: the same sets MakePiece
    // searches, though MakePiece checks the puzzle sounds before the ambiences.
    for (const std::string& name : AmbienceNames())
        names.push_back(name);
    for (const std::string& name : PuzzleSoundNames())
        names.push_back(name);
    return names;
}

} // namespace zotools
