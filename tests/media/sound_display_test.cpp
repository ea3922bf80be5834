// Sound effects, streamed music and the manager on a real OpenAL Soft
// device (its null output: everything plays in real time, nothing is heard).
#include "foundation/ZoCore.h"
#include "media/ZoMusic.h"
#include "media/ZoSFX.h"
#include "media/ZoSoundManager.h"
#include "support/SoundTestFiles.h"
#include "support/TempDir.h"
#include "tools/sounds/Synth.h"

#include <AL/alc.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

using zotest::CountOccurrences;
using zotest::PumpSoundFor;
using zotest::PumpSoundUntil;

namespace {

// OpenAL reads its configuration once per process: the null output, and
// few sources, so that a leak of sources shows within a few dozen plays.
class OpenALNullOutput : public ::testing::Environment {
public:
    // Runs before any test, so both variables are set before the first ZoSoundManager::Instance()
    // opens the device. setenv with overwrite 0 keeps an ALSOFT_DRIVERS already in the
    // environment, while the configuration path is always replaced by this file.
    void SetUp() override {
        setenv("ALSOFT_DRIVERS", "null", 0);
        // The file is written before ALSOFT_CONF names it. "sources = 16" caps the device, so a
        // Play that keeps a source fails within the 40 replays of the leak test below.
        std::ofstream(conf.Path() + "/alsoft.conf") << "[general]\nsources = 16\n";
        setenv("ALSOFT_CONF", (conf.Path() + "/alsoft.conf").c_str(), 1);
    }

private:
    // A member, so the directory holding alsoft.conf exists for as long as the environment object
    // does.
    zotest::TempDir conf;
};

// The call runs during static initialisation, before RUN_ALL_TESTS. gtest takes ownership of the
// new object; the pointer is kept only so that the call has somewhere to go.
const auto* const environment = ::testing::AddGlobalTestEnvironment(new OpenALNullOutput);

// Blocks only the test thread. The null device plays in real time meanwhile, so a playing effect
// moves on by about ms milliseconds.
void Sleep(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// Counts the ends a music reports; may play it again from inside the handler.
struct EndWatcher {
    // Registers with this as the receiver. In every test the music and its watcher share one
    // scope.
    explicit EndWatcher(ZoMusic& m) : music(m) {
        music.onStopped.Add(this, &EndWatcher::OnStopped);
    }
    // With replays left, it calls Play from inside the end report and records two things: whether
    // Play succeeded, and whether the manager lists the music again at once. It returns false in
    // every case.
    bool OnStopped() {
        ++ends;
        if (replays > 0) {
            --replays;
            replayed = music.Play();
            listedAfterReplay = ZoSoundManager::Instance()->HasMusic(&music);
        }
        return false;
    }
    ZoMusic& music;
    // Number of end reports received so far.
    int ends = 0;
    // Play calls still to make from inside the handler; each report that makes one lowers it by
    // one.
    int replays = 0;
    // The result of the most recent replay; listedAfterReplay holds the manager's HasMusic answer
    // taken right after that replay.
    bool replayed = false;
    bool listedAfterReplay = false;
};

// Every test needs an open device. TearDown destroys the manager singleton after each test, so no
// one-shot or listed music is carried into the next test.
class SoundTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(ZoSoundManager::Instance()->HasDevice()); }
    void TearDown() override { ZoSoundManager::DestroyInstance(); }

    // Writes a 660 Hz tone at 22050 Hz with amplitude 0.4 as a WAV in the temp dir and returns its
    // path. The channels and bits parameters let tests make files OpenAL has no format for, such
    // as 4 channels or 24 bits.
    std::string Tone(const std::string& name, double seconds, int channels = 2, int bits = 16) {
        zotools::WavOptions options;
        options.bits = bits;
        return zotest::WriteWavFile(
            dir, name, zotools::MakeTone(22050, channels, seconds, 660.0, 0.4f), options);
    }
    // Same as Tone but encoded as Ogg Vorbis at 440 Hz; there is no sample-size option.
    std::string OggTone(const std::string& name, double seconds, int channels = 2) {
        return zotest::WriteOggFile(dir, name,
                                    zotools::MakeTone(22050, channels, seconds, 440.0, 0.4f));
    }

    zotest::TempDir dir;
};

// The manager opens its device when it is made; asking again keeps it.
TEST_F(SoundTest, CreatingAgainKeepsTheOneDevice) {
    // The context exists because SetUp's Instance() made the manager. A second Create must leave
    // the same context current.
    ALCcontext* context = alcGetCurrentContext();
    ASSERT_NE(context, nullptr);
    ZoSoundManager::Instance()->Create();
    EXPECT_EQ(alcGetCurrentContext(), context);
}

TEST_F(SoundTest, EffectPlaysRestartsAndStops) {
    ZoSFX effect;
    EXPECT_TRUE(effect.Load(ZoPath(Tone("click.wav", 0.3).c_str())));
    EXPECT_TRUE(effect.IsLoaded());
    EXPECT_FALSE(effect.IsPlaying());
    EXPECT_TRUE(effect.Play());
    EXPECT_TRUE(effect.IsPlaying());
    effect.Stop();
    EXPECT_FALSE(effect.IsPlaying());
    // Second start, at about 0 ms of a 300 ms tone.
    EXPECT_TRUE(effect.Play());
    Sleep(150);
    // At 150 ms the restart moves the end to about 450 ms. The check at about 350 ms therefore
    // still finds the effect playing, although the first start alone would have ended at 300 ms.
    EXPECT_TRUE(effect.Play()); // restarts: plays on past the first start's end
    Sleep(200);
    EXPECT_TRUE(effect.IsPlaying());
    EXPECT_TRUE(PumpSoundUntil([&] { return !effect.IsPlaying(); }, 2000));
}

TEST_F(SoundTest, EffectsWithoutAnOpenALFormatAreRefusedWithALogLine) {
    // Four channels and 24-bit samples have no OpenAL buffer format. Load fails with exactly one
    // log line quoting the path, and Play then returns false.
    const std::string quad = Tone("quad.wav", 0.1, 4);
    const std::string deep = Tone("deep.wav", 0.1, 2, 24);
    for (const std::string& path : {quad, deep}) {
        SCOPED_TRACE(path);
        ZoSFX effect;
        testing::internal::CaptureStdout();
        EXPECT_FALSE(effect.Load(ZoPath(path.c_str())));
        std::string log = testing::internal::GetCapturedStdout();
        EXPECT_EQ(log, "[ZoSFX::Load(const ZoString& path)] file name : " + path +
                           " error : Unsupported format.\n");
        EXPECT_FALSE(effect.Play());
    }
    // A file that does not exist also fails, but writes nothing to the log.
    ZoSFX missing;
    testing::internal::CaptureStdout();
    EXPECT_FALSE(missing.Load(ZoPath((dir.Path() + "/none.wav").c_str())));
    EXPECT_FALSE(missing.Play());
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST_F(SoundTest, OneShotsLiveUntilTheUpdateAfterTheyEnd) {
    ZoSoundManager* manager = ZoSoundManager::Instance();
    const std::string shortPath = Tone("short.wav", 0.05);
    const std::string longPath = Tone("long.wav", 3.0);
    // Each PlaySFX adds its own one-shot, even when the same path is played twice, hence a count
    // of 3. Only the 50 ms tone ends within the pump; the two 3 s tones remain.
    manager->PlaySFX(shortPath.c_str());
    manager->PlaySFX(longPath.c_str());
    manager->PlaySFX(longPath.c_str());
    EXPECT_EQ(manager->OneShotCount(), 3u);
    EXPECT_TRUE(PumpSoundUntil([&] { return manager->OneShotCount() == 2; }, 2000));

    // StopSFX compares path strings, so the capitalised name matches neither one-shot, even on a
    // case-insensitive file system. The exact path then stops both one-shots with that path, and
    // each removal shows only after Update.
    manager->StopSFX((dir.Path() + "/LONG.wav").c_str()); // exact, case-sensitive
    manager->Update();
    EXPECT_EQ(manager->OneShotCount(), 2u);
    manager->StopSFX(longPath.c_str());
    manager->Update();
    EXPECT_EQ(manager->OneShotCount(), 0u);

    manager->PlaySFX((dir.Path() + "/missing.wav").c_str()); // silent, gone at the next update
    manager->Update();
    EXPECT_EQ(manager->OneShotCount(), 0u);
}

// Only Sounds/fr/voice.wav exists. With language "fr", ZoSFX finds it but keeps the path it was
// asked for, while ZoMusic's File() reports the fr path it found. A file found in neither place
// leaves File() on the en folder, and Play fails.
TEST_F(SoundTest, LoadersFallBackToTheLanguageFolderThenEnglish) {
    zotest::WriteWavFile(dir, "Sounds/fr/voice.wav", zotools::MakeTone(22050, 1, 0.1, 440, 0.3f));
    std::string wanted = dir.Path() + "/Sounds/voice.wav";
    ZoCore::Instance()->SetLanguage("fr");
    ZoSFX effect;
    EXPECT_TRUE(effect.Load(ZoPath(wanted.c_str())));
    EXPECT_EQ(std::string(effect.path.CStr()), wanted);

    ZoMusic music;
    music.Load(ZoPath(wanted.c_str()));
    EXPECT_EQ(std::string(music.File().CStr()), dir.Path() + "/Sounds/fr/voice.wav");
    music.Load(ZoPath((dir.Path() + "/Sounds/other.ogg").c_str()));
    EXPECT_EQ(std::string(music.File().CStr()), dir.Path() + "/Sounds/en/other.ogg");
    EXPECT_FALSE(music.Play());
    // ZoCore is a process-wide singleton that TearDown does not touch, so the language is set back
    // here.
    ZoCore::Instance()->SetLanguage("en");
}

// A 0.3 s music without repeat reports its end through onStopped. By then it is neither playing
// nor listed, and 300 ms more of pumping must not report it a second time.
TEST_F(SoundTest, MusicEndReportedOnceAtTheNextUpdate) {
    ZoMusic music;
    EndWatcher watcher(music);
    music.SetRepeat(false);
    music.Load(ZoPath(OggTone("line.ogg", 0.3).c_str()));
    ASSERT_TRUE(music.Play());
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_TRUE(ZoSoundManager::Instance()->HasMusic(&music));
    EXPECT_TRUE(PumpSoundUntil([&] { return watcher.ends > 0; }, 5000));
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_FALSE(ZoSoundManager::Instance()->HasMusic(&music));
    PumpSoundFor(300);
    EXPECT_EQ(watcher.ends, 1);
}

// Stop on the non-repeating music counts as one end. The 0.2 s WAV loops about seven times over
// 1.5 s with no report, and even its own Stop is not reported.
TEST_F(SoundTest, StopIsReportedOnceAndRepeatingMusicNever) {
    ZoMusic once, looping;
    EndWatcher onceWatcher(once), loopWatcher(looping);
    once.SetRepeat(false);
    once.Load(ZoPath(OggTone("once.ogg", 2.0).c_str()));
    looping.Load(ZoPath(Tone("loop.wav", 0.2).c_str()));
    ASSERT_TRUE(once.Play());
    ASSERT_TRUE(looping.Play());
    ASSERT_TRUE(looping.Play()); // already streaming: listed once all the same
    PumpSoundFor(100);
    once.Stop();
    PumpSoundFor(1500); // several loops of the repeating music
    EXPECT_EQ(onceWatcher.ends, 1);
    EXPECT_EQ(loopWatcher.ends, 0);
    EXPECT_TRUE(looping.IsPlaying());
    looping.Stop();
    PumpSoundFor(100);
    EXPECT_EQ(loopWatcher.ends, 0);
}

// Two replays from inside the handler give three ends in all. Each replay succeeds, and the
// manager lists the music again while still inside the report. After the third end, with replays
// at 0, nothing more follows and the music is no longer listed.
TEST_F(SoundTest, HandlerMayReplayTheMusicFromInsideOnStopped) {
    ZoMusic music;
    EndWatcher watcher(music);
    watcher.replays = 2;
    music.SetRepeat(false);
    music.Load(ZoPath(OggTone("panel.ogg", 0.2).c_str()));
    ASSERT_TRUE(music.Play());
    EXPECT_TRUE(PumpSoundUntil([&] { return watcher.ends == 3; }, 8000));
    EXPECT_TRUE(watcher.replayed);
    EXPECT_TRUE(watcher.listedAfterReplay);
    PumpSoundFor(300);
    EXPECT_EQ(watcher.ends, 3);
    EXPECT_FALSE(ZoSoundManager::Instance()->HasMusic(&music));
}

// Paused music still counts as playing. Play resumes it, and a second Pause in a row resumes it as
// well.
TEST_F(SoundTest, PauseHoldsUntilPlayResumes) {
    ZoMusic music;
    music.Load(ZoPath(OggTone("theme.ogg", 3.0).c_str()));
    ASSERT_TRUE(music.Play());
    music.Pause();
    EXPECT_TRUE(music.IsPaused());
    PumpSoundFor(400); // several turns of the streaming thread
    EXPECT_TRUE(music.IsPaused());
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_TRUE(music.Play());
    EXPECT_FALSE(music.IsPaused());
    music.Pause();
    music.Pause(); // toggles back
    PumpSoundFor(100);
    EXPECT_FALSE(music.IsPaused());
    EXPECT_TRUE(music.IsPlaying());
}

// Loading the path already playing keeps it playing. Another path stops the music and takes the
// new file, which the next Play starts.
TEST_F(SoundTest, LoadKeepsTheSamePathPlayingAndStopsForAnother) {
    ZoMusic music;
    const std::string first = OggTone("a.ogg", 3.0);
    const std::string second = OggTone("b.ogg", 3.0);
    music.Load(ZoPath(first.c_str()));
    ASSERT_TRUE(music.Play());
    music.Load(ZoPath(first.c_str()));
    EXPECT_TRUE(music.IsPlaying());
    music.Load(ZoPath(second.c_str()));
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_EQ(std::string(music.File().CStr()), second);
    EXPECT_TRUE(music.Play());
    EXPECT_TRUE(music.IsPlaying());
}

// With 16 sources in the device, replays from the ended state and failed
// opens must give back what they took.
TEST_F(SoundTest, ReplaysAndFailedPlaysDoNotExhaustSources) {
    // 40 plays of a 20 ms blip, each started from the ended state, is more than the 16 sources.
    // Any play that kept its source would make a later Play fail. Then 300 plays fail on a missing
    // file, and an effect must still get a source at the end.
    ZoMusic music;
    music.SetRepeat(false);
    music.Load(ZoPath(OggTone("blip.ogg", 0.02).c_str()));
    for (int i = 0; i < 40; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(music.Play());
        ASSERT_TRUE(PumpSoundUntil([&] { return !music.IsPlaying(); }, 3000));
    }
    ZoMusic missing;
    missing.Load(ZoPath((dir.Path() + "/missing.ogg").c_str()));
    // Any log from the failed plays is captured and dropped.
    testing::internal::CaptureStdout();
    for (int i = 0; i < 300; ++i) {
        EXPECT_FALSE(missing.Play());
    }
    testing::internal::GetCapturedStdout();
    EXPECT_FALSE(ZoSoundManager::Instance()->HasMusic(&missing));
    ZoSFX effect;
    effect.Load(ZoPath(Tone("after.wav", 0.1).c_str()));
    EXPECT_TRUE(effect.Play());
}

// A three-channel Ogg and an 8-bit WAV are refused at Play, not at Load. Play writes one log line,
// and the music is neither playing nor listed.
TEST_F(SoundTest, MusicWithoutAnOpenALFormatIsRefused) {
    zotools::WavOptions eightBits;
    eightBits.bits = 8;
    const std::string paths[] = {OggTone("three.ogg", 0.2, 3),
                                 zotest::WriteWavFile(dir, "eight.wav",
                                                      zotools::MakeTone(22050, 1, 0.2, 440, 0.3f),
                                                      eightBits)};
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        ZoMusic music;
        music.Load(ZoPath(path.c_str()));
        testing::internal::CaptureStdout();
        EXPECT_FALSE(music.Play());
        std::string log = testing::internal::GetCapturedStdout();
        EXPECT_EQ(log, "[ZoMusic::Play()] file name : " + path + " error : Unsupported format.\n");
        EXPECT_FALSE(music.IsPlaying());
        EXPECT_FALSE(ZoSoundManager::Instance()->HasMusic(&music));
    }
}

TEST_F(SoundTest, FourAndSixChannelMusicStreams) {
    // 4 and 6 channels must stream to their end and report it once within 5 s.
    for (int channels : {4, 6}) {
        SCOPED_TRACE(channels);
        ZoMusic music;
        EndWatcher watcher(music);
        music.SetRepeat(false);
        music.Load(
            ZoPath(OggTone("multi" + std::to_string(channels) + ".ogg", 0.3, channels).c_str()));
        ASSERT_TRUE(music.Play());
        EXPECT_TRUE(PumpSoundUntil([&] { return watcher.ends == 1; }, 5000));
    }
}

// Start, stop, pause, volume and destruction racing the streaming threads
// (the sanitizer build watches the memory).
TEST_F(SoundTest, StartStopStress) {
    // a is a repeating Ogg and b a one-shot WAV. Each turn plays both and sets a's volume through
    // 0, 0.25, 0.5 and 0.75. Every 3rd turn pauses a, every 2nd stops it, and every 5th destroys a
    // temporary music about 1 ms after its start.
    const std::string loop = OggTone("stress.ogg", 0.3);
    const std::string once = Tone("stress.wav", 0.05);
    ZoMusic a, b;
    a.Load(ZoPath(loop.c_str()));
    b.SetRepeat(false);
    b.Load(ZoPath(once.c_str()));
    testing::internal::CaptureStdout(); // streamed WAV chunks are logged
    for (int i = 0; i < 150; ++i) {
        a.Play();
        b.Play();
        a.Volume(0.25f * (i % 4));
        if (i % 3 == 0) {
            a.Pause();
        }
        ZoSoundManager::Instance()->Update();
        Sleep(i % 7);
        if (i % 2 == 0) {
            a.Stop();
        }
        if (i % 5 == 0) {
            ZoMusic temporary;
            temporary.Load(ZoPath(loop.c_str()));
            temporary.Play();
            Sleep(1);
        }
    }
    a.Stop();
    PumpSoundFor(200);
    testing::internal::GetCapturedStdout();
    EXPECT_FALSE(a.IsPlaying());
    EXPECT_FALSE(b.IsPlaying());
    EXPECT_EQ(a.GetVolume(), 0.25f); // the last turn's value, 149 % 4 = 1
}

} // namespace
