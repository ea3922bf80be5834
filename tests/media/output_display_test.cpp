// What the sound system plays, heard through OpenAL Soft's wave-file output
// (5.1, 16-bit): the effect's tone, every channel of a 5.1 music in its
// place, and a repeating music without a gap where the file starts again.
#include "media/ZoMusic.h"
#include "media/ZoSFX.h"
#include "media/ZoSoundManager.h"
#include "support/SoundTestFiles.h"
#include "support/TempDir.h"
#include "tools/sounds/Synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

const int kRate = 44100;
const int kOutputChannels = 6;

// OpenAL reads its configuration once per process.
class OpenALWaveOutput : public ::testing::Environment {
public:
    void SetUp() override {
        std::ofstream(dir.Path() + "/alsoft.conf")
            << "[general]\ndrivers = wave\nchannels = surround51\nsample-type = int16\n"
            << "frequency = " << kRate << "\n[wave]\nfile = " << OutputPath() << "\n";
        setenv("ALSOFT_CONF", (dir.Path() + "/alsoft.conf").c_str(), 1);
        setenv("ALSOFT_DRIVERS", "wave", 1);
    }
    static std::string OutputPath() { return Instance().dir.Path() + "/out.wav"; }
    static OpenALWaveOutput& Instance() {
        static OpenALWaveOutput* environment = new OpenALWaveOutput;
        return *environment;
    }

private:
    zotest::TempDir dir;
};

const auto* const environment = ::testing::AddGlobalTestEnvironment(&OpenALWaveOutput::Instance());

// The samples of the output file, read once the device is closed.
struct Recording {
    int channels = 0;
    std::vector<int16_t> samples;
    size_t Frames() const { return channels ? samples.size() / channels : 0; }
    int16_t At(size_t frame, int channel) const { return samples[frame * channels + channel]; }
};

uint32_t U32(const std::string& bytes, size_t at) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) {
        v = (v << 8) | static_cast<uint8_t>(bytes[at + i]);
    }
    return v;
}

Recording ReadRecording() {
    ZoSoundManager::DestroyInstance(); // closes the device: the file is complete
    std::ifstream in(OpenALWaveOutput::OutputPath(), std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    std::string bytes = content.str();
    Recording recording;
    for (size_t at = 12; at + 8 <= bytes.size();) {
        std::string id = bytes.substr(at, 4);
        uint32_t size = U32(bytes, at + 4);
        if (id == "fmt ") {
            recording.channels = static_cast<uint8_t>(bytes[at + 10]);
        } else if (id == "data") {
            size_t present = std::min<size_t>(size, bytes.size() - at - 8);
            recording.samples =
                zotest::Samples16(reinterpret_cast<const uint8_t*>(bytes.data() + at + 8), present);
            break;
        }
        at += 8 + size + (size & 1);
    }
    return recording;
}

void Sleep(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// Root mean square of one channel over [first, first + count) frames.
double Rms(const Recording& r, int channel, size_t first, size_t count) {
    double sum = 0.0;
    for (size_t i = first; i < first + count && i < r.Frames(); ++i) {
        double v = r.At(i, channel);
        sum += v * v;
    }
    return std::sqrt(sum / count);
}

class OutputTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(ZoSoundManager::Instance()->HasDevice()); }
    void TearDown() override { ZoSoundManager::DestroyInstance(); }
    zotest::TempDir dir;
};

TEST_F(OutputTest, EffectIsHeard) {
    std::string path =
        zotest::WriteWavFile(dir, "beep.wav", zotools::MakeTone(kRate, 2, 0.4, 1000.0, 0.5f));
    {
        ZoSFX effect;
        effect.Load(ZoPath(path.c_str()));
        ASSERT_TRUE(effect.Play());
        Sleep(700);
    }
    Recording out = ReadRecording();
    ASSERT_EQ(out.channels, kOutputChannels);
    ASSERT_GT(out.Frames(), static_cast<size_t>(kRate / 2));
    for (int channel : {0, 1}) { // front left and right
        EXPECT_EQ(zotest::StrongestTone(out.samples, out.channels, channel, {500.0, 1000.0, 1500.0},
                                        kRate),
                  1u);
        EXPECT_GT(zotest::TonePower(out.samples, out.channels, channel, 1000.0, kRate), 1e-5);
    }
}

// OpenAL Soft's 5.1 output renders the centre as a phantom centre, equally
// in front left and right, and leaves its centre speaker silent; every other
// channel lands on its own speaker.
TEST_F(OutputTest, SixChannelMusicReachesEverySpeakerInPlace) {
    // WAV order: front left, front right, centre, low-frequency, rear left, rear right.
    const std::vector<double> tones = {500.0, 700.0, 900.0, 60.0, 1100.0, 1300.0};
    std::string path = zotest::WriteOggFile(dir, "surround.ogg",
                                            zotools::MakeChannelTones(kRate, 1.0, tones, 0.5f));
    {
        ZoMusic music;
        music.SetRepeat(false);
        music.Load(ZoPath(path.c_str()));
        ASSERT_TRUE(music.Play());
        Sleep(1300);
    }
    Recording out = ReadRecording();
    ASSERT_EQ(out.channels, kOutputChannels);
    for (int channel : {0, 1, 3, 4, 5}) {
        EXPECT_EQ(zotest::StrongestTone(out.samples, out.channels, channel, tones, kRate),
                  static_cast<size_t>(channel))
            << "output channel " << channel;
    }
    auto power = [&](int channel, double tone) {
        return zotest::TonePower(out.samples, out.channels, channel, tone, kRate);
    };
    double centreLeft = power(0, 900.0), centreRight = power(1, 900.0);
    // Each front speaker also carries the other front channel about 10 dB down;
    // with centre and front right exchanged these two would swap.
    EXPECT_GT(centreLeft, 3 * power(0, 700.0));
    EXPECT_NEAR(centreLeft / centreRight, 1.0, 0.1);
    EXPECT_GT(centreLeft, 100 * power(4, 900.0));
}

// A 400 Hz tone of exactly 100 periods, repeated: the level must hold from
// the first onset on, across every restart of the file.
TEST_F(OutputTest, RepeatingMusicLoopsWithoutAGap) {
    std::string path =
        zotest::WriteOggFile(dir, "loop.ogg", zotools::MakeTone(kRate, 2, 0.25, 400.0, 0.5f, 0.0));
    {
        ZoMusic music;
        music.Load(ZoPath(path.c_str()));
        ASSERT_TRUE(music.Play());
        Sleep(1800);
    }
    Recording out = ReadRecording();
    ASSERT_EQ(out.channels, kOutputChannels);
    size_t onset = 0;
    while (onset < out.Frames() && std::abs(out.At(onset, 0)) < 500) {
        ++onset;
    }
    const size_t block = kRate / 200; // 5 ms, two periods of the tone
    const size_t span = kRate;        // four repeats of the file
    ASSERT_GT(out.Frames(), onset + block + span);
    double reference = Rms(out, 0, onset + block, block * 10);
    ASSERT_GT(reference, 1000.0);
    for (size_t at = onset + block; at < onset + span; at += block) {
        double level = Rms(out, 0, at, block);
        ASSERT_GT(level, reference * 0.7) << "gap at " << (at - onset) * 1000.0 / kRate << " ms";
        ASSERT_LT(level, reference * 1.3) << "jump at " << (at - onset) * 1000.0 / kRate << " ms";
    }
}

} // namespace

namespace {

// A pause holds for its whole length (the streaming thread does not start
// the source again), and Play resumes the sound.
TEST_F(OutputTest, PauseHoldsUntilPlayResumes) {
    std::string path =
        zotest::WriteOggFile(dir, "hold.ogg", zotools::MakeTone(kRate, 2, 0.25, 400.0, 0.5f, 0.0));
    {
        ZoMusic music;
        music.Load(ZoPath(path.c_str()));
        ASSERT_TRUE(music.Play());
        Sleep(400);
        music.Pause();
        Sleep(700);
        ASSERT_TRUE(music.Play());
        Sleep(400);
    }
    Recording out = ReadRecording();
    const size_t block = kRate / 200; // 5 ms
    size_t longestQuiet = 0, quiet = 0;
    bool soundAfterQuiet = false;
    for (size_t at = 0; at + block <= out.Frames(); at += block) {
        if (Rms(out, 0, at, block) < 50.0) {
            ++quiet;
            continue;
        }
        if (quiet > 0 && at > block * quiet) { // a quiet run between sounds
            longestQuiet = std::max(longestQuiet, quiet);
            soundAfterQuiet = quiet >= 100;
        }
        quiet = 0;
    }
    EXPECT_GE(longestQuiet * 5, 600u); // about the 700 ms of the pause
    EXPECT_LE(longestQuiet * 5, 800u);
    EXPECT_TRUE(soundAfterQuiet);
}

} // namespace
