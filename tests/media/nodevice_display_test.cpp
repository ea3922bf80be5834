// The game without an audio device: every sound operation runs, nothing is
// heard, and musics still end so that whoever waits for them goes on.
#include "media/ZoMusic.h"
#include "media/ZoSFX.h"
#include "media/ZoSoundManager.h"
#include "support/SoundTestFiles.h"
#include "support/TempDir.h"
#include "tools/sounds/Synth.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

using zotest::CountOccurrences;
using zotest::PumpSoundFor;

namespace {

// Counts how many times a music reports its end through onStopped.
struct EndCounter {
    bool OnStopped() {
        ++ends;
        return false;
    }
    int ends = 0;
};

class NoDeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // An output driver that does not exist: OpenAL finds no device.
        setenv("ALSOFT_DRIVERS", "no-such-driver", 1);
        // Capturing only around the first Instance keeps the creation log apart, so the device
        // error can be counted exactly once.
        testing::internal::CaptureStdout();
        manager = ZoSoundManager::Instance();
        creationLog = testing::internal::GetCapturedStdout();
    }
    // Destroying the instance makes the next test create a new manager, which looks for a device
    // again.
    void TearDown() override { ZoSoundManager::DestroyInstance(); }

    ZoSoundManager* manager = nullptr;
    std::string creationLog;
    zotest::TempDir dir;
};

TEST_F(NoDeviceTest, CreationLogsTheErrorAndEverythingRunsSilently) {
    EXPECT_FALSE(manager->HasDevice());
    EXPECT_EQ(CountOccurrences(creationLog, "[ZoSoundManager::Create()] error : "), 1);

    std::string tone =
        zotest::WriteWavFile(dir, "t.wav", zotools::MakeTone(22050, 2, 0.5, 440, 0.3f));
    ZoSFX effect;
    effect.Load(ZoPath(tone.c_str()));
    // Without a device the effect loads nothing, and Play and IsPlaying answer false.
    EXPECT_FALSE(effect.IsLoaded());
    EXPECT_FALSE(effect.Play());
    EXPECT_FALSE(effect.IsPlaying());
    effect.Stop();

    manager->PlaySFX(tone.c_str());
    manager->StopSFX(tone.c_str());
    manager->Update();
    // PlaySFX leaves no one-shot effect behind without a device.
    EXPECT_EQ(manager->OneShotCount(), 0u);
}

TEST_F(NoDeviceTest, MusicCountsAsEndedAtTheNextUpdate) {
    std::string tone =
        zotest::WriteOggFile(dir, "voice.ogg", zotools::MakeTone(22050, 1, 2.0, 440, 0.3f));
    ZoMusic voice, ambience;
    EndCounter voiceEnds, ambienceEnds;
    voice.onStopped.Add(&voiceEnds, &EndCounter::OnStopped);
    ambience.onStopped.Add(&ambienceEnds, &EndCounter::OnStopped);
    voice.SetRepeat(false);
    voice.Load(ZoPath(tone.c_str()));
    ambience.Load(ZoPath(tone.c_str()));
    // Music Play still answers true without a device, so callers waiting on it keep going.
    EXPECT_TRUE(voice.Play());
    EXPECT_TRUE(ambience.Play());
    voice.Volume(0.5f);
    voice.Pause();
    EXPECT_FALSE(voice.IsPlaying());
    // The first Update reports the non-repeating voice as ended even though it was paused.
    manager->Update();
    EXPECT_EQ(voiceEnds.ends, 1);
    PumpSoundFor(100);
    // Later pumping does not report the end a second time.
    EXPECT_EQ(voiceEnds.ends, 1);
    EXPECT_EQ(ambienceEnds.ends, 0); // a repeating music never reports an end
    voice.Stop();
    ambience.Stop();
}

} // namespace
