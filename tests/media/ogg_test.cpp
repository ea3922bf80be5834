/*
 * Tests ZoOgg, the Ogg Vorbis decoder, on streams encoded at test time from synthesized tones,
 * noise and silence written into a temporary folder. DecodeAllChunks drains decode until it
 * returns false, so chunked decoding can be checked against decodeAll, the expected sample count
 * and ChunkSize. Other tests cover six-channel order, the refusal of broken streams and absurd
 * sample rates with their exact log lines, partial decoding of a cut file, and how ZoSound picks a
 * decoder by file extension.
 */
#include "media/ZoOgg.h"
#include "media/ZoSound.h"
#include "support/SoundTestFiles.h"
#include "support/TempDir.h"
#include "tools/sounds/Synth.h"
#include "tools/sounds/VorbisWriter.h"

#include <gtest/gtest.h>
#include <ogg/ogg.h>

#include <string>
#include <vector>

using zotest::CountOccurrences;

namespace {

class OggTest : public ::testing::Test {
protected:
    // Every sample of the file through decode, chunk by chunk.
    static std::string DecodeAllChunks(ZoOgg& ogg, size_t& largestChunk) {
        std::string all;
        uint8_t* block = nullptr;
        size_t size = 0;
        largestChunk = 0;
        while (ogg.decode(&block, size)) {
            all.append(reinterpret_cast<char*>(block), size);
            largestChunk = std::max(largestChunk, size);
        }
        return all;
    }
    zotest::TempDir dir;
};

TEST_F(OggTest, DecodesTheExactSampleCountInChunksOfTheBufferDuration) {
    struct {
        int rate, channels;
        double seconds;
        uint32_t chunk;
    } cases[] = {{22050, 1, 1.0, 11024},
                 {44100, 2, 0.5, 44100},
                 {48000, 4, 0.3, 96000},
                 {44100, 6, 0.25, 132300}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rate << " Hz " << c.channels << " ch");
        zotools::SoundBuffer tone = zotools::MakeTone(c.rate, c.channels, c.seconds, 440.0, 0.5f);
        std::string path = zotest::WriteOggFile(dir, "tone.ogg", tone);
        ZoOgg ogg;
        ASSERT_TRUE(ogg.open(path.c_str()));
        EXPECT_EQ(ogg.channels(), c.channels);
        EXPECT_EQ(ogg.frequency(), c.rate);
        EXPECT_EQ(ogg.bitsPerSample(), 16);
        EXPECT_EQ(ogg.ChunkSize(), c.chunk);
        size_t largest = 0;
        std::string all = DecodeAllChunks(ogg, largest);
        // Two bytes per 16-bit sample; samples counts interleaved values, so the exact sample
        // count survives decoding.
        EXPECT_EQ(all.size(), tone.samples.size() * 2);
        EXPECT_LE(largest, c.chunk);
        ogg.close();
        // After close, the format fields read zero.
        EXPECT_EQ(ogg.bitsPerSample(), 0);
        EXPECT_EQ(ogg.channels(), 0);
    }
}

TEST_F(OggTest, DecodeAllEqualsTheChunksAndKeepsTheSignal) {
    zotools::SoundBuffer tone = zotools::MakeTone(44100, 2, 0.7, 880.0, 0.5f);
    std::string path = zotest::WriteOggFile(dir, "whole.ogg", tone);
    ZoOgg chunked;
    ASSERT_TRUE(chunked.open(path.c_str()));
    size_t largest = 0;
    std::string expected = DecodeAllChunks(chunked, largest);

    ZoOgg whole;
    ASSERT_TRUE(whole.open(path.c_str()));
    size_t size = 0;
    uint8_t* all = whole.decodeAll(size);
    ASSERT_NE(all, nullptr);
    ASSERT_EQ(std::string(reinterpret_cast<char*>(all), size), expected);

    std::vector<int16_t> samples = zotest::Samples16(all, size);
    for (int channel = 0; channel < 2; ++channel) {
        // StrongestTone answers an index into the candidate list, so 1 means 880 Hz dominates both
        // channels.
        EXPECT_EQ(zotest::StrongestTone(samples, 2, channel, {440.0, 880.0, 1760.0}, 44100), 1u);
    }
}

// The encoder writes Vorbis order (front left, centre, front right, rear
// left, rear right, low-frequency); the decoder hands out the WAV order
// again, so every channel keeps its own tone.
TEST_F(OggTest, SixChannelsComeOutInWavOrder) {
    const std::vector<double> tones = {500.0, 700.0, 900.0, 120.0, 1100.0, 1300.0};
    zotools::SoundBuffer sound = zotools::MakeChannelTones(44100, 0.5, tones, 0.5f);
    std::string path = zotest::WriteOggFile(dir, "six.ogg", sound);
    ZoOgg ogg;
    ASSERT_TRUE(ogg.open(path.c_str()));
    size_t size = 0;
    uint8_t* all = ogg.decodeAll(size);
    ASSERT_NE(all, nullptr);
    std::vector<int16_t> samples = zotest::Samples16(all, size);
    for (int channel = 0; channel < 6; ++channel) {
        EXPECT_EQ(zotest::StrongestTone(samples, 6, channel, tones, 44100),
                  static_cast<size_t>(channel))
            << "channel " << channel;
    }
}

TEST_F(OggTest, ReorderMovesCentreAndLowFrequency) {
    std::vector<int16_t> frames = {0, 1, 2, 3, 4, 5, 10, 11, 12, 13, 14, 15};
    // Two frames of six samples: in each frame, slot 1 takes input 2, slot 2 takes input 1, slot 3
    // takes input 5, and slots 4 and 5 take inputs 3 and 4; the second frame is the same plus 10.
    ZoOgg::ReorderSixChannels(frames.data(), 2);
    EXPECT_EQ(frames, (std::vector<int16_t>{0, 2, 1, 5, 3, 4, 10, 12, 11, 15, 13, 14}));
}

TEST_F(OggTest, BrokenStreamsAreRefusedWithTheirMessage) {
    std::string tone = zotools::EncodeVorbis(zotools::MakeTone(44100, 2, 0.5, 440.0, 0.5f));
    struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"empty", ""}, {"text", std::string(5000, 'z')}, {"headers cut", tone.substr(0, 60)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string path = dir.WriteFile("broken.ogg", c.bytes);
        ZoOgg ogg;
        testing::internal::CaptureStdout();
        EXPECT_FALSE(ogg.open(path.c_str()));
        std::string log = testing::internal::GetCapturedStdout();
        EXPECT_EQ(log, "[ZoOgg::open(const ZoString& filename)] ov_open_callbacks error.\n");
        uint8_t* block = nullptr;
        size_t size = 0;
        // After a failed open, decode also answers false.
        EXPECT_FALSE(ogg.decode(&block, size));
    }
}

// Rewrites the sample rate in the identification header of an encoded
// stream (it sits in the first page) and fixes that page's checksum.
std::string WithSampleRate(std::string bytes, uint32_t rate) {
    // The identification packet starts with type byte 1 and "vorbis"; after 4 version bytes and 1
    // channel byte, the rate sits little-endian at offset 12.
    size_t header = bytes.find("\x01vorbis");
    for (int i = 0; i < 4; ++i) {
        bytes[header + 12 + i] = static_cast<char>((rate >> (8 * i)) & 0xFF);
    }
    ogg_page page;
    // An Ogg page header is 27 bytes, with the segment count in byte 26 and the segment table
    // after it; the body length is the sum of that table. This reads the first page at offset 0.
    int segments = static_cast<uint8_t>(bytes[26]);
    page.header = reinterpret_cast<unsigned char*>(&bytes[0]);
    page.header_len = 27 + segments;
    page.body = page.header + page.header_len;
    page.body_len = 0;
    for (int i = 0; i < segments; ++i) {
        page.body_len += static_cast<uint8_t>(bytes[27 + i]);
    }
    // Without a recomputed checksum, the changed page would fail its CRC check.
    ogg_page_checksum_set(&page);
    return bytes;
}

TEST_F(OggTest, AbsurdSampleRatesAreRefused) {
    std::string tone = zotools::EncodeVorbis(zotools::MakeTone(44100, 2, 0.2, 440.0, 0.5f));
    std::string accepted = dir.WriteFile("fast.ogg", WithSampleRate(tone, 384000));
    // 4000000000 still fits in 32 bits, and open refuses it with "Unsupported sample format";
    // 384000 is accepted.
    std::string refused = dir.WriteFile("absurd.ogg", WithSampleRate(tone, 4000000000u));
    ZoOgg ogg;
    EXPECT_TRUE(ogg.open(accepted.c_str()));
    EXPECT_EQ(ogg.frequency(), 384000);
    testing::internal::CaptureStdout();
    EXPECT_FALSE(ogg.open(refused.c_str()));
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "[ZoOgg::open(const ZoString& filename)] file name : " + refused +
                  " error : Unsupported sample format.\n");
}

// A stream cut in the middle of its audio still plays what it holds.
TEST_F(OggTest, TruncatedAudioDecodesWhatIsThere) {
    // Noise does not compress: its pages spread over the whole file.
    zotools::SoundBuffer tone = zotools::MakeNoiseBurst(44100, 2, 2.0, 0.5f);
    std::string bytes = zotools::EncodeVorbis(tone);
    // Only the first half of the bytes is kept.
    std::string path = dir.WriteFile("cut.ogg", bytes.substr(0, bytes.size() / 2));
    ZoOgg ogg;
    ASSERT_TRUE(ogg.open(path.c_str()));
    size_t size = 0;
    ASSERT_NE(ogg.decodeAll(size), nullptr);
    EXPECT_GT(size, 0u);
    // Fewer bytes than the whole file would give, and a whole number of 4-byte stereo 16-bit
    // frames.
    EXPECT_LT(size, tone.samples.size() * 2);
    EXPECT_EQ(size % 4, 0u);
}

TEST_F(OggTest, HolderTriesOggFirstAndTheExtensionIgnoresCase) {
    // The upper-case .OGG name is still opened as Ogg, with no log output at all.
    std::string path = zotest::WriteOggFile(dir, "Theme.OGG", zotools::MakeSilence(22050, 1, 0.2));
    ZoSound sound;
    testing::internal::CaptureStdout();
    ASSERT_TRUE(sound.open(path.c_str()));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_NE(dynamic_cast<ZoOgg*>(sound.Decoder()), nullptr);

    // Ogg bytes behind a .wav name: the WAV reader refuses them.
    std::string disguised =
        dir.WriteFile("disguised.wav", zotools::EncodeVorbis(zotools::MakeSilence(22050, 1, 0.2)));
    testing::internal::CaptureStdout();
    // Behind a .wav name the WAV reader is used; its RIFF message and ZoSound's open failure each
    // appear exactly once.
    EXPECT_FALSE(sound.open(disguised.c_str()));
    std::string log = testing::internal::GetCapturedStdout();
    EXPECT_EQ(CountOccurrences(log, "Only RIFF type reconized."), 1);
    EXPECT_EQ(CountOccurrences(log, "[ZoSound::open(const ZoString& filename)] can't open file"),
              1);
}

} // namespace
