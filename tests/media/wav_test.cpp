/*
 * Checks ZoWav against WAV files assembled byte by byte. Chunk, FmtPayload, Riff and LyingChunk
 * compose RIFF headers, chunks and deliberately false size fields. A table of cases is opened one
 * by one with stdout captured, so each refusal's exact log line can be compared. Further tests
 * derive ChunkSize from the buffer duration, stream the data chunk with decode, drain it with
 * decodeAll, and check how ZoSound and ZoSoundStreamed pick ZoWav by extension and report a
 * missing file.
 */
#include "media/ZoSound.h"
#include "media/ZoSoundStreamed.h"
#include "media/ZoWav.h"
#include "support/SoundTestFiles.h"
#include "support/TempDir.h"
#include "tools/sounds/Synth.h"
#include "tools/sounds/WavWriter.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using zotest::CountOccurrences;
using zotools::AppendU16;
using zotools::AppendU32;

namespace {

// Every refused open logs this prefix, then the path, " error : " and the reason, as the table
// loop rebuilds it.
const char* const kOpenError = "[ZoWav::open(const ZoString& filename)] file name : ";

// Writes the id, a 32-bit size and the payload. The size counts only the payload, and an odd
// payload gets a zero pad byte so the next chunk starts on an even offset. For example, "INFOx"
// gives size 5 and 14 bytes in all.
std::string Chunk(const std::string& id, const std::string& payload, bool pad = true) {
    std::string out = id;
    AppendU32(out, payload.size());
    out += payload;
    if (pad && payload.size() % 2 != 0) {
        out.push_back('\0');
    }
    return out;
}

// Lays out the PCM format block: tag, channels, rate, then the byte rate and block align derived
// from them, then bits. For 44100 Hz stereo 16-bit that is 176400 bytes per second and 4 per
// frame. `extra` zero bytes lengthen the block past 16. In WAVE, tag 1 is integer PCM and tag 3 is
// IEEE float.
std::string FmtPayload(unsigned tag, unsigned channels, unsigned long rate, unsigned bits,
                       size_t extra = 0) {
    std::string fmt;
    AppendU16(fmt, tag);
    AppendU16(fmt, channels);
    AppendU32(fmt, rate);
    AppendU32(fmt, rate * channels * (bits / 8));
    AppendU16(fmt, channels * (bits / 8));
    AppendU16(fmt, bits);
    fmt.append(extra, '\0');
    return fmt;
}

std::string StereoFmt() {
    return Chunk("fmt ", FmtPayload(1, 2, 44100, 16));
}

// The size covers the "WAVE" tag plus the body, so the first chunk starts at offset 12. The cases
// that cut the file at 26 or overwrite bytes 8 to 11 rely on this layout.
std::string Riff(const std::string& body) {
    std::string out = "RIFF";
    AppendU32(out, body.size() + 4);
    return out + "WAVE" + body;
}

// A chunk whose size field says `claimed` but that holds `present` bytes.
std::string LyingChunk(const std::string& id, unsigned long claimed, size_t present) {
    // No pad byte is added, so exactly `present` bytes follow, whatever the size field claims.
    std::string out = id;
    AppendU32(out, claimed);
    return out + std::string(present, '\x11');
}

std::string LyingData(unsigned long claimed, size_t present) {
    return LyingChunk("data", claimed, present);
}

struct WavCase {
    const char* name;
    std::string bytes;
    const char* error;      // null when the file opens
    uint32_t playableBytes; // when it opens
};

class WavTest : public ::testing::Test {
protected:
    std::string Write(const std::string& name, const std::string& bytes) {
        return dir.WriteFile(name, bytes);
    }
    zotest::TempDir dir;
};

TEST_F(WavTest, OpensOrRefusesEachFileWithItsMessage) {
    const std::string samples(400, '\x22');
    // The 400 sample bytes are 100 stereo 16-bit frames of 4 bytes. Only whole frames actually
    // present are playable: a data size of 100000 or 0xFFFFFFFF over 400 real bytes yields 400,
    // and 402 bytes drop the torn 2. A non-data chunk that claims more than the file holds is
    // refused instead.
    const WavCase cases[] = {
        {"plain", Riff(StereoFmt() + Chunk("data", samples)), nullptr, 400},
        {"odd LIST chunk with pad byte before data",
         Riff(StereoFmt() + Chunk("LIST", "INFOx") + Chunk("data", samples)), nullptr, 400},
        {"LIST chunk before fmt",
         Riff(Chunk("LIST", "abcdef") + StereoFmt() + Chunk("data", samples)), nullptr, 400},
        {"fmt of 18 bytes",
         Riff(Chunk("fmt ", FmtPayload(1, 2, 44100, 16, 2)) + Chunk("data", samples)), nullptr,
         400},
        {"data size beyond the file", Riff(StereoFmt() + LyingData(100000, 400)), nullptr, 400},
        {"streaming placeholder size", Riff(StereoFmt() + LyingData(0xFFFFFFFFul, 400)), nullptr,
         400},
        {"torn last frame", Riff(StereoFmt() + Chunk("data", std::string(402, 'a'))), nullptr, 400},
        {"data before fmt", Riff(Chunk("data", samples) + StereoFmt()),
         "File is corrupted or truncated.", 0},
        {"no data chunk", Riff(StereoFmt() + Chunk("LIST", "abcd")),
         "File is corrupted or truncated.", 0},
        {"chunk longer than the file",
         Riff(StereoFmt() + LyingChunk("LIST", 70000, 10) + Chunk("data", samples)),
         "File is corrupted or truncated.", 0},
        {"fmt below 16 bytes",
         Riff(Chunk("fmt ", FmtPayload(1, 2, 44100, 16).substr(0, 14)) + Chunk("data", samples)),
         "File is corrupted or truncated.", 0},
        {"cut inside fmt", Riff(StereoFmt()).substr(0, 26), "File is corrupted or truncated.", 0},
        {"not RIFF", "RIFX" + Riff(StereoFmt()).substr(4), "Only RIFF type reconized.", 0},
        {"empty file", "", "Only RIFF type reconized.", 0},
        {"not WAVE", Riff(StereoFmt()).replace(8, 4, "AVI "), "Only WAVE format reconized.", 0},
        {"float samples", Riff(Chunk("fmt ", FmtPayload(3, 2, 44100, 32)) + Chunk("data", samples)),
         "Only PCM format reconized.", 0},
        {"no channels", Riff(Chunk("fmt ", FmtPayload(1, 0, 44100, 16)) + Chunk("data", samples)),
         "Unsupported sample format.", 0},
        {"12-bit samples",
         Riff(Chunk("fmt ", FmtPayload(1, 1, 44100, 12)) + Chunk("data", samples)),
         "Unsupported sample format.", 0},
        {"rate 0", Riff(Chunk("fmt ", FmtPayload(1, 1, 0, 16)) + Chunk("data", samples)),
         "Unsupported sample format.", 0},
        {"more channels than a byte",
         Riff(Chunk("fmt ", FmtPayload(1, 258, 8000, 16)) + Chunk("data", samples)),
         "Unsupported sample format.", 0},
    };
    for (const WavCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case reuses one name, so each write replaces the previous case's file.
        std::string path = Write("case.wav", c.bytes);
        ZoWav wav;
        testing::internal::CaptureStdout();
        bool opened = wav.open(path.c_str());
        std::string log = testing::internal::GetCapturedStdout();
        if (!c.error) {
            EXPECT_TRUE(opened);
            EXPECT_EQ(log, "");
            EXPECT_EQ(wav.PlayableBytes(), c.playableBytes);
            size_t size = 0;
            EXPECT_NE(wav.decodeAll(size), nullptr);
            EXPECT_EQ(size, c.playableBytes);
        } else {
            EXPECT_FALSE(opened);
            EXPECT_EQ(log, std::string(kOpenError) + path + " error : " + c.error + "\n");
        }
    }
}

// ChunkSize is the default 250 ms turned into whole frames, rounded down, times the frame size.
// 22050 Hz mono 16-bit gives 5512.5 frames, so 5512 × 2 = 11024 bytes; 11025 Hz stereo 8-bit gives
// 2756 × 2 = 5512.
TEST_F(WavTest, ChunkSizeIsTheBufferDurationInWholeFrames) {
    struct {
        int rate, channels, bits;
        uint32_t chunk;
    } cases[] = {{44100, 2, 16, 44100}, {22050, 1, 16, 11024}, {48000, 6, 16, 144000},
                 {8000, 1, 8, 2000},    {44100, 3, 24, 99225}, {11025, 2, 8, 5512}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rate << " Hz " << c.channels << " ch " << c.bits);
        zotools::WavOptions options;
        options.bits = c.bits;
        std::string path = zotest::WriteWavFile(
            dir, "chunk.wav", zotools::MakeSilence(c.rate, c.channels, 0.1), options);
        ZoWav wav;
        ASSERT_TRUE(wav.open(path.c_str()));
        EXPECT_EQ(wav.ChunkSize(), c.chunk);
        EXPECT_EQ(wav.channels(), c.channels);
        EXPECT_EQ(wav.frequency(), c.rate);
        EXPECT_EQ(wav.bitsPerSample(), c.bits);
    }
}

TEST_F(WavTest, BufferDurationOutsideOneToThousandIsRefused) {
    std::string path = zotest::WriteWavFile(dir, "d.wav", zotools::MakeSilence(44100, 2, 0.1));
    ZoWav wav;
    testing::internal::CaptureStdout();
    wav.setBufferDuration(0);
    wav.setBufferDuration(1001);
    std::string log = testing::internal::GetCapturedStdout();
    EXPECT_EQ(CountOccurrences(log, "[ZoISound::setBufferDuration(int ms)]"), 2);
    // Each out-of-range value was logged once under ZoISound and left the duration at its default.
    EXPECT_EQ(wav.bufferDuration(), 250);
    wav.setBufferDuration(100);
    ASSERT_TRUE(wav.open(path.c_str()));
    // With 100 ms set before the open, 44100 Hz stereo 16-bit gives 4410 frames × 4 = 17640 bytes.
    EXPECT_EQ(wav.ChunkSize(), 17640u);
}

// Streaming delivers exactly the data chunk, in chunks of at most the chunk
// size, and stops before the chunks that follow it.
TEST_F(WavTest, StreamingStopsAtTheEndOfTheDataChunk) {
    // 1.1 s of 44100 Hz stereo 16-bit is 48510 frames, or 194040 bytes: four 44100-byte chunks and
    // a last one of 17640.
    zotools::SoundBuffer tone = zotools::MakeTone(44100, 2, 1.1, 440.0, 0.5f);
    std::string bytes = zotools::WavBytes(tone);
    bytes += Chunk("LIST", std::string(5000, 'x'));
    std::string path = Write("trailing.wav", bytes);
    // The samples follow the 44 header bytes WavBytes writes, 2 bytes each, so this is the data
    // chunk alone; the trailing LIST chunk must not be streamed.
    std::string expected = bytes.substr(44, tone.samples.size() * 2);

    ZoWav wav;
    ASSERT_TRUE(wav.open(path.c_str()));
    std::string streamed;
    uint8_t* block = nullptr;
    size_t size = 0;
    int calls = 0;
    testing::internal::CaptureStdout();
    while (wav.decode(&block, size)) {
        EXPECT_LE(size, 44100u);
        streamed.append(reinterpret_cast<char*>(block), size);
        ++calls;
    }
    std::string log = testing::internal::GetCapturedStdout();
    EXPECT_EQ(streamed, expected);
    EXPECT_EQ(calls, 5); // 4 whole chunks and a last partial one
    // The log line appears on every decode call, including the final one that returns false, hence
    // calls + 1.
    EXPECT_EQ(CountOccurrences(log, "[ZoWav::decode(u8** buffer, size_t& bufferSize)] Not yet "
                                    "tested.\n"),
              calls + 1);
}

TEST_F(WavTest, DecodeAllGivesTheSamplesLeft) {
    zotools::SoundBuffer tone = zotools::MakeTone(22050, 1, 0.5, 1000.0, 0.8f);
    std::string bytes = zotools::WavBytes(tone);
    std::string path = Write("all.wav", bytes);
    ZoWav wav;
    ASSERT_TRUE(wav.open(path.c_str()));
    size_t size = 0;
    uint8_t* all = wav.decodeAll(size);
    ASSERT_NE(all, nullptr);
    // 0.5 s of 22050 Hz mono is 11025 frames of 2 bytes.
    ASSERT_EQ(size, tone.Frames() * 2);
    EXPECT_EQ(std::memcmp(all, bytes.data() + 44, size), 0);
    EXPECT_EQ(wav.decodeAll(size), nullptr); // nothing left
    wav.close();
    // After close, the reported format is 2 channels, 44100 Hz and 16 bits, not that of the mono
    // 22050 Hz file just read.
    EXPECT_EQ(wav.channels(), 2);
    EXPECT_EQ(wav.frequency(), 44100);
    EXPECT_EQ(wav.bitsPerSample(), 16);
}

TEST_F(WavTest, ExtensionDecidesSilentlyAndIgnoresCase) {
    std::string bytes = zotools::WavBytes(zotools::MakeSilence(8000, 1, 0.1));
    std::string upper = Write("LOUD.WAV", bytes);
    // This file holds valid WAV bytes, so ZoSound's refusal comes from the .mp3 extension alone,
    // while the upper-case .WAV opens.
    std::string other = Write("tune.mp3", bytes);
    ZoWav wav;
    EXPECT_TRUE(wav.open(upper.c_str()));

    testing::internal::CaptureStdout();
    ZoSound sound;
    EXPECT_FALSE(sound.open(other.c_str()));
    std::string log = testing::internal::GetCapturedStdout();
    EXPECT_EQ(log, "[ZoSound::open(const ZoString& filename)] can't open file : " + other +
                       ". File type may not be supported.\n");
}

TEST_F(WavTest, HoldersPickTheDecoderAndReportMissingFilesTheirWay) {
    std::string path = zotest::WriteWavFile(dir, "s.wav", zotools::MakeSilence(8000, 1, 0.1));
    ZoSound sound;
    ASSERT_TRUE(sound.open(path.c_str()));
    EXPECT_NE(dynamic_cast<ZoWav*>(sound.Decoder()), nullptr);

    std::string missing = dir.Path() + "/missing.wav";
    testing::internal::CaptureStdout();
    // For a missing file, ZoSound leaves no decoder and prints nothing. ZoSoundStreamed lets
    // ZoWav's message through and adds its own, each once.
    EXPECT_FALSE(sound.open(missing.c_str()));
    EXPECT_EQ(sound.Decoder(), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), ""); // ZoSound: no message of its own

    ZoSoundStreamed streamed;
    testing::internal::CaptureStdout();
    EXPECT_FALSE(streamed.open(missing.c_str()));
    std::string log = testing::internal::GetCapturedStdout();
    EXPECT_EQ(CountOccurrences(log, "[ZoWav::open(const ZoString& filename)] File " + missing +
                                        " exist but can't be opened.\n"),
              1);
    EXPECT_EQ(CountOccurrences(log, "[ZoSoundStreamed::open(const ZoString& filename)] can't "
                                    "open file : " +
                                        missing),
              1);
}

} // namespace
