// The sound tools' WAV reader, which brings synthesised speech into the
// Ogg Vorbis encoder: what the WAV writer wrote comes back, other chunks are
// skipped, a data chunk that claims too much is read to the end of the
// file, and anything but 8- or 16-bit PCM is refused.
#include "support/TempDir.h"
#include "tools/sounds/Synth.h"
#include "tools/sounds/WavReader.h"
#include "tools/sounds/WavWriter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

TEST(WavReader, ReadsBackWhatTheWriterWrote) {
    zotest::TempDir dir;
    const zotools::SoundBuffer tone = zotools::MakeTone(22050, 2, 0.1, 440.0, 0.5f);
    struct Case {
        int bits;
        float tolerance;
    } cases[] = {{16, 1.0f / 16384}, {8, 1.0f / 64}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bits);
        zotools::WavOptions options;
        options.bits = c.bits;
        options.extraChunks.push_back({"LIST", std::string(5, 'x')});
        const std::string path = dir.WriteFile("tone.wav", zotools::WavBytes(tone, options));
        zotools::SoundBuffer read;
        ASSERT_TRUE(zotools::ReadWav(path, read));
        EXPECT_EQ(read.rate, 22050);
        EXPECT_EQ(read.channels, 2);
        ASSERT_EQ(read.samples.size(), tone.samples.size());
        for (size_t i = 0; i < tone.samples.size(); i += 97)
            EXPECT_NEAR(read.samples[i], tone.samples[i], c.tolerance) << i;
    }
}

TEST(WavReader, DataClaimingMoreThanTheFileHoldsIsReadToItsEnd) {
    zotest::TempDir dir;
    std::string bytes = zotools::WavBytes(zotools::MakeTone(8000, 1, 0.01, 440.0, 0.5f));
    const size_t sizeField = bytes.find("data") + 4;
    bytes.replace(sizeField, 4, std::string("\xff\xff\xff\x7f", 4));
    zotools::SoundBuffer read;
    ASSERT_TRUE(zotools::ReadWav(dir.WriteFile("stream.wav", bytes), read));
    EXPECT_EQ(read.Frames(), 80u);
}

TEST(WavReader, RefusesWhatIsNotEightOrSixteenBitPcm) {
    zotest::TempDir dir;
    zotools::WavOptions wide;
    wide.bits = 24;
    const std::string files[] = {
        dir.WriteFile("wide.wav",
                      zotools::WavBytes(zotools::MakeTone(8000, 1, 0.01, 440, 0.5f), wide)),
        dir.WriteFile("text.wav", "not a sound"),
        dir.Path() + "/missing.wav",
    };
    for (const std::string& file : files) {
        zotools::SoundBuffer read;
        EXPECT_FALSE(zotools::ReadWav(file, read)) << file;
    }
}

} // namespace
