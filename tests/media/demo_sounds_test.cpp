// The demo game's sounds, as the build renders them into the game folder.
#include "media/ZoSound.h"
#include "platform/ZoFile.h"
#include "support/SoundTestFiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The tests run in <build>/tests, beside the game folder <build>/game.
std::string GameFile(const std::string& relative) {
    // ZO_GAME_DIR, when set, replaces the default ../game, so the data can be read from another
    // folder.
    const char* game = std::getenv("ZO_GAME_DIR");
    return std::string(game ? game : "../game") + "/" + relative;
}

struct Decoded {
    int channels = 0, rate = 0, bits = 0;
    std::vector<int16_t> samples;
    // The samples are interleaved, so the count divided by channels gives frames, and frames
    // divided by rate give seconds: 88200 stereo samples at 44100 Hz make 1 s.
    double Seconds() const { return double(samples.size()) / channels / rate; }
};

// Opens the file through ZoSound, which picks the decoder, then decodes all of it at once; it
// answers false when opening fails or decodeAll returns null.
bool Decode(const std::string& path, Decoded& out) {
    ZoSound sound;
    if (!sound.open(path.c_str())) {
        return false;
    }
    ZoISound* decoder = sound.Decoder();
    out.channels = decoder->channels();
    out.rate = decoder->frequency();
    out.bits = decoder->bitsPerSample();
    size_t size = 0;
    uint8_t* all = decoder->decodeAll(size);
    // A null buffer is passed with size 0, so samples is built from no bytes at all.
    out.samples = zotest::Samples16(all, all ? size : 0);
    return all != nullptr;
}

double Rms(const std::vector<int16_t>& samples, size_t first, size_t count) {
    double sum = 0.0;
    for (size_t i = first; i < first + count && i < samples.size(); ++i) {
        sum += double(samples[i]) * samples[i];
    }
    // The sum always divides by count, so a range running past the end counts its missing samples
    // as zero; dividing by 32768 makes full scale read as 1.0.
    return std::sqrt(sum / count) / 32768.0;
}

class DemoSoundsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // One theme file stands for the whole demo data set; without it every test here is
        // skipped.
        if (!ZoFile::Exists(GameFile("Sounds/Musiques/M_Theme_bc.ogg").c_str())) {
            GTEST_SKIP() << "demo data not built (target demo_data)";
        }
    }
};

TEST_F(DemoSoundsTest, InterfaceSoundsAreShortAndPlayableAsEffects) {
    for (const char* name : {"Sounds/SFX/ChoixMenu.wav", "Sounds/SFX/Clic_prec-suiv.wav",
                             "Sounds/SFX/N_prendre.wav"}) {
        SCOPED_TRACE(name);
        Decoded sound;
        ASSERT_TRUE(Decode(GameFile(name), sound));
        EXPECT_LE(sound.channels, 2);
        EXPECT_EQ(sound.bits, 16);
        EXPECT_GT(sound.Seconds(), 0.05);
        EXPECT_LT(sound.Seconds(), 1.5);
        // A whole-file level above 0.01 of full scale means the effect is not silent.
        EXPECT_GT(Rms(sound.samples, 0, sound.samples.size()), 0.01);
        // It fades out: no click at the end.
        EXPECT_LT(std::abs(sound.samples.back()), 200);
    }
}

// The themes repeat: about a minute long, never silent for long, and the
// last sample flows into the first.
TEST_F(DemoSoundsTest, ThemesAreMinuteLongSeamlessLoops) {
    for (const char* name : {"Sounds/Musiques/M_Theme_bc.ogg", "Sounds/Musiques/M_Credits.ogg"}) {
        SCOPED_TRACE(name);
        Decoded music;
        ASSERT_TRUE(Decode(GameFile(name), music));
        EXPECT_EQ(music.channels, 2);
        EXPECT_EQ(music.rate, 44100);
        EXPECT_GT(music.Seconds(), 40.0);
        EXPECT_LT(music.Seconds(), 90.0);
        // A second of interleaved audio: 44100 Hz times 2 channels gives 88200 samples.
        const size_t second = size_t(music.rate) * music.channels;
        // Only whole seconds are measured; a partial last second is left unchecked.
        for (size_t at = 0; at + second <= music.samples.size(); at += second) {
            double level = Rms(music.samples, at, second);
            EXPECT_GT(level, 0.01) << "near silence at " << at / second << " s";
            EXPECT_LT(level, 0.5) << "too loud at " << at / second << " s";
        }
        for (int c = 0; c < 2; ++c) {
            // Index size - 2 + c is channel c of the last stereo frame, compared with channel c of
            // the first frame.
            int last = music.samples[music.samples.size() - 2 + c];
            int first = music.samples[c];
            EXPECT_LT(std::abs(last - first), 1500) << "seam jump in channel " << c;
        }
    }
}

// The scenes' ambient sounds repeat for as long as the player stays: a few
// seconds each, quiet throughout, and their end flows into their start no
// more abruptly than any two neighbouring samples.
TEST_F(DemoSoundsTest, AmbiencesAreQuietSeamlessLoops) {
    for (const char* name : {"Sounds/Ambiance/Cour.ogg", "Sounds/Ambiance/Bibliotheque.ogg",
                             "Sounds/Ambiance/Cuisine.ogg", "Sounds/Ambiance/Chapelle.ogg",
                             "Sounds/Ambiance/Cave.ogg"}) {
        SCOPED_TRACE(name);
        Decoded ambience;
        ASSERT_TRUE(Decode(GameFile(name), ambience));
        ASSERT_EQ(ambience.channels, 2);
        EXPECT_GT(ambience.Seconds(), 4.0);
        EXPECT_LT(ambience.Seconds(), 20.0);
        // Channels were asserted to be 2 just above, so rate times 2 is one second of samples.
        const size_t second = size_t(ambience.rate) * 2;
        for (size_t at = 0; at + second <= ambience.samples.size(); at += second) {
            double level = Rms(ambience.samples, at, second);
            EXPECT_GT(level, 0.005) << "silence at " << at / second << " s";
            EXPECT_LT(level, 0.15) << "too loud at " << at / second << " s";
        }
        const std::vector<int16_t>& s = ambience.samples;
        for (int c = 0; c < 2; ++c) {
            double steps = 0;
            // A stride of 2 steps through one channel of the interleaved pairs, adding the size of
            // each jump between neighbouring frames.
            for (size_t i = 2 + c; i < s.size(); i += 2)
                steps += std::abs(s[i] - s[i - 2]);
            // The mean is taken over frames minus one, the number of steps in a channel.
            const double meanStep = steps / (s.size() / 2 - 1);
            // The seam may jump up to four mean steps plus 200: with a mean step of 50 that allows
            // 400.
            EXPECT_LT(std::abs(s[s.size() - 2 + c] - s[c]), 4 * meanStep + 200)
                << "seam jump in channel " << c;
        }
    }
}

} // namespace
