/*
 * Exercises TSoundEngine's registration, playback and volume rules through the testing hooks'
 * audio log. The log records play, stop and volume calls with their path, channel and volume. Each
 * test registers clips written into its own temporary folder, then compares the logged calls and
 * captured notices with what the engine should do. MusicHeardTest also listens to the mixer's
 * output to check what is actually audible. A death test covers a pack folder that cannot be
 * listed.
 */
#include "sound/sound_engine.h"

#include <gtest/gtest.h>

#include "platform/testing.h"
#include "support/fixture_files.h"
#include "support/mixer.h"
#include "support/paths.h"
#include "support/platform_once.h"
#include "support/temp_dir.h"

namespace {

using testing_hooks::AudioCall;

class SoundEngineTest : public ::testing::Test {
 protected:
  // The platform must be started before logging. The two Take calls throw away notices and audio
  // calls left over from earlier tests, so each test starts with empty logs.
  void SetUp() override {
    StartPlatformOnce();
    testing_hooks::CaptureNotices(true);
    testing_hooks::TakeNotices();
    testing_hooks::StartAudioLog();
    testing_hooks::TakeAudioLog();
  }
  void TearDown() override {
    // Stops the music while the hooks still run, so no track carries over into the next test.
    engine.StopMusic();
    testing_hooks::StopAudioLog();
    testing_hooks::CaptureNotices(false);
  }

  // A loadable clip in the test's folder.
  std::string Clip(const std::string& name) {
    const std::string path = dir / name;
    WriteWav(path);
    return path;
  }

  // Filters the log saved by the last TakeLog, so TakeLog must be called after the actions being
  // checked.
  std::vector<AudioCall> Calls(const std::string& op) const {
    std::vector<AudioCall> result;
    for (const AudioCall& call : log) {
      if (call.op == op) result.push_back(call);
    }
    return result;
  }
  void TakeLog() { log = testing_hooks::TakeAudioLog(); }

  // Declared before engine, so the engine is destroyed before its clip folder is removed.
  TempDir dir;
  TSoundEngine engine;
  std::vector<AudioCall> log;
};

TEST_F(SoundEngineTest, StartsWithEffectsAtHalfAndMusicSilent) {
  EXPECT_FLOAT_EQ(engine.sfxVolume, 0.5f);
  EXPECT_FLOAT_EQ(engine.musicVolume, 0.0f);
  EXPECT_FLOAT_EQ(engine.ambientVolume, 0.0f);
  EXPECT_EQ(engine.sfxEnabled, 1);
}

struct VolumeCase {
  const char* label;
  double sfxLevel, musicLevel;
  float sfx, music, ambient;
};

TEST_F(SoundEngineTest, UpdateDerivesTheThreeVolumesAtTheCallersPrecision) {
  // Effects follow sfxLevel, ambience follows musicLevel and music gets half of musicLevel; a
  // level below the threshold gives zero. For example, levels 2 and 0.6 give effects 2, music 0.3
  // and ambience 0.6, since levels above one are not clamped. Negative levels give zero.
  const VolumeCase cases[] = {
      {"below the threshold", 0.04, 0.04, 0, 0, 0},
      // The float nearest 0.05 passes; the exact double 0.05 lies just below it.
      {"0.05 as float", 0.05f, 0.05f, 0.05f, 0.025f, 0.05f},
      {"0.05 as double", 0.05, 0.05, 0, 0, 0},
      {"full", 1, 1, 1, 0.5f, 1},
      {"above one is kept", 2, 0.6, 2, 0.3f, 0.6f},
      {"negative", -0.5, -1, 0, 0, 0},
  };
  for (const VolumeCase& c : cases) {
    engine.Update(c.sfxLevel, c.musicLevel);
    EXPECT_FLOAT_EQ(engine.sfxVolume, c.sfx) << c.label;
    EXPECT_FLOAT_EQ(engine.musicVolume, c.music) << c.label;
    EXPECT_FLOAT_EQ(engine.ambientVolume, c.ambient) << c.label;
  }
}

TEST_F(SoundEngineTest, PlaySfxStartsAnOverlappingClipAtTheEffectsVolume) {
  const std::string path = Clip("click.wav");
  engine.AddSfx(path, "przycisk");
  // The level is given as a float so the float volume of each play compares exactly.
  engine.Update(0.8f, 0.5f);
  engine.PlaySfx("przycisk");
  engine.PlaySfx("przycisk");
  TakeLog();
  const auto plays = Calls("play");
  ASSERT_EQ(plays.size(), 2u);
  EXPECT_EQ(plays[0].path, path);
  // Two plays of one effect get different channels, so the second does not cut off the first.
  EXPECT_NE(plays[0].channel, plays[1].channel);
  // Started at the effects volume, never heard at another one first.
  for (const AudioCall& play : plays) EXPECT_FLOAT_EQ(play.volume, 0.8f);
  // No volume call means each clip started at its final volume.
  EXPECT_TRUE(Calls("volume").empty());
  EXPECT_TRUE(testing_hooks::TakeNotices().empty());
}

TEST_F(SoundEngineTest, SilentEffectsPlayNothingAndReportNothing) {
  engine.AddSfx(Clip("click.wav"), "przycisk");
  // Effects turned off and an effects level below the threshold both make PlaySfx return silently.
  // This happens even for a name never registered, so no not-found notice is raised.
  engine.SfxOff();
  engine.PlaySfx("przycisk");
  engine.PlaySfx("never registered");
  engine.SfxOn();
  engine.Update(0.04, 0.5);
  engine.PlaySfx("przycisk");
  engine.PlaySfx("never registered");
  TakeLog();
  EXPECT_TRUE(Calls("play").empty());
  EXPECT_TRUE(testing_hooks::TakeNotices().empty());
}

TEST_F(SoundEngineTest, SfxOffLeavesMusicAndAmbiencePlaying) {
  engine.AddMusic(Clip("music.wav"), "muzyka1");
  const std::string packDir = dir.path() + "/pack";
  WriteWav(packDir + "/a.ogg");
  engine.AddSoundPack(packDir, "parki");
  engine.SfxOff();
  engine.PlayMusic("muzyka1");
  engine.PlaySoundPack("parki");
  TakeLog();
  // Both the music track and the pack clip still play with effects off.
  EXPECT_EQ(Calls("play").size(), 2u);
}

TEST_F(SoundEngineTest, FirstRegisteredEntryWinsForEveryKind) {
  const std::string first = Clip("first.wav");
  const std::string second = Clip("second.wav");
  engine.AddSfx(first, "same");
  engine.AddSfx(second, "same");
  engine.AddMusic(first, "same");
  engine.AddMusic(second, "same");
  WriteWav(dir.path() + "/pack1/first.ogg");
  WriteWav(dir.path() + "/pack2/second.ogg");
  engine.AddSoundPack(dir.path() + "/pack1", "same");
  engine.AddSoundPack(dir.path() + "/pack2", "same");
  // Raises both levels so every kind plays audibly.
  engine.Update(0.5, 0.5);

  engine.PlaySfx("same");
  engine.PlayMusic("same");
  engine.PlaySoundPack("same");
  TakeLog();
  const auto plays = Calls("play");
  ASSERT_EQ(plays.size(), 3u);
  EXPECT_EQ(plays[0].path, first);
  EXPECT_EQ(plays[1].path, first);
  // For each kind the first registration under a name is used, and the second one under the same
  // name is ignored.
  EXPECT_EQ(plays[2].path, dir.path() + "/pack1/first.ogg");
}

TEST_F(SoundEngineTest, UnknownNamesGiveTheNotFoundNotice) {
  engine.PlaySfx("a");
  engine.PlayMusic("b");
  engine.PlaySoundPack("c");
  // One notice per unknown name, in call order, with the same text for effects, music and packs.
  EXPECT_EQ(testing_hooks::TakeNotices(),
            (std::vector<std::string>{"Nie mozna znalesc dzwieku a", "Nie mozna znalesc dzwieku b",
                                      "Nie mozna znalesc dzwieku c"}));
}

TEST_F(SoundEngineTest, EffectThatDoesNotLoadIsReportedOnceAndStaysSilent) {
  const std::string missing = dir.path() + "/missing.ogg";
  engine.AddSfx(missing, "trawa");
  // An effect is loaded when it is added. A failed load is reported then, but the entry is still
  // kept.
  ASSERT_EQ(engine.sfxList.size(), 1u);
  EXPECT_EQ(testing_hooks::TakeNotices(), std::vector<std::string>{"Nie mozna zaladowac " + missing});
  engine.PlaySfx("trawa");
  TakeLog();
  EXPECT_TRUE(Calls("play").empty());
  EXPECT_TRUE(testing_hooks::TakeNotices().empty());
}

// A track started at zero volume gets a volume call on its own channel when the level rises. With
// a music level of 0.5 the call carries 0.25.
TEST_F(SoundEngineTest, MusicFollowsTheMusicVolumeAtOnce) {
  engine.AddMusic(Clip("music.wav"), "muzyka1");
  engine.Update(0.04, 0.04);
  engine.PlayMusic("muzyka1");  // plays inaudibly
  engine.Update(0.5, 0.5);
  TakeLog();
  ASSERT_EQ(Calls("play").size(), 1u);
  EXPECT_FLOAT_EQ(Calls("play")[0].volume, 0.0f);
  const auto volumes = Calls("volume");
  ASSERT_EQ(volumes.size(), 1u);
  EXPECT_EQ(volumes[0].channel, Calls("play")[0].channel);
  EXPECT_FLOAT_EQ(volumes[0].volume, 0.25f);
}

// Music is only loaded when played. If the new track fails to load, its notice comes then and the
// channel of the track already playing is stopped.
TEST_F(SoundEngineTest, MusicThatFailsToLoadStopsThePreviousTrack) {
  engine.AddMusic(Clip("music.wav"), "muzyka1");
  const std::string missing = dir.path() + "/nothing.ogg";
  engine.AddMusic(missing, "muzyka2");
  EXPECT_TRUE(testing_hooks::TakeNotices().empty());  // nothing is tested at registration
  engine.PlayMusic("muzyka1");
  TakeLog();
  const int channel = Calls("play").at(0).channel;

  engine.PlayMusic("muzyka2");
  TakeLog();
  EXPECT_EQ(testing_hooks::TakeNotices(), std::vector<std::string>{"Nie mozna zaladowac " + missing});
  EXPECT_TRUE(Calls("play").empty());
  ASSERT_EQ(Calls("stop").size(), 1u);
  EXPECT_EQ(Calls("stop")[0].channel, channel);
}

TEST_F(SoundEngineTest, UnknownMusicLeavesTheCurrentTrackPlaying) {
  engine.AddMusic(Clip("music.wav"), "muzyka1");
  engine.PlayMusic("muzyka1");
  engine.PlayMusic("muzyka9");
  TakeLog();
  // An unknown name only raises its notice and leaves the current channel alone.
  EXPECT_TRUE(Calls("stop").empty());
}

TEST_F(SoundEngineTest, PackTakesOnlyFilesEndingInLowerCaseOgg) {
  const std::string packDir = dir.path() + "/pack";
  // Only a.ogg and d.ogg count: "OGG" in capitals and ".wav" are skipped. The WAV content under a
  // .ogg name still loads.
  for (const char* name : {"a.ogg", "b.OGG", "c.wav", "d.ogg"}) WriteWav(packDir + "/" + name);
  engine.AddSoundPack(packDir, "parki");
  ASSERT_EQ(engine.soundPackList.size(), 1u);
  EXPECT_EQ(engine.soundPackList[0]->sounds.size(), 2u);

  engine.Update(0.5, 0.7f);
  engine.PlaySoundPack("parki");
  TakeLog();
  const auto plays = Calls("play");
  ASSERT_EQ(plays.size(), 1u);
  // A pack plays one clip per call, chosen from its sounds.
  EXPECT_TRUE(plays[0].path == packDir + "/a.ogg" || plays[0].path == packDir + "/d.ogg") << plays[0].path;
  EXPECT_FLOAT_EQ(plays[0].volume, 0.7f);  // the ambience is not halved
}

TEST_F(SoundEngineTest, EmptyPackPlaysNothingAndReportsNothing) {
  const std::string packDir = dir.path() + "/empty";
  WriteWav(packDir + "/only.wav");
  // A pack with no matching files is registered without a notice and then plays nothing.
  engine.AddSoundPack(packDir, "plac");
  engine.PlaySoundPack("plac");
  TakeLog();
  EXPECT_TRUE(Calls("play").empty());
  EXPECT_TRUE(testing_hooks::TakeNotices().empty());
}

TEST_F(SoundEngineTest, StopAndUpdateBeforeAnyMusicDoNothing) {
  engine.StopMusic();
  engine.Update(1, 1);
  TakeLog();
  // With no track started there is no channel to stop or adjust, so nothing reaches the log.
  EXPECT_TRUE(log.empty());
}

// What the mixer puts out while the music plays.
class MusicHeardTest : public SoundEngineTest {
 protected:
  void SetUp() override {
    SoundEngineTest::SetUp();
    // Mixer output is captured from here on so Listen can measure it.
    testing_hooks::ListenToMixer(true);
    // A music level of 1 gives a music volume of 0.5, which halves the tone's peak.
    engine.Update(0.5, 1);  // the music at half volume
  }
  void TearDown() override {
    SoundEngineTest::TearDown();
    testing_hooks::ListenToMixer(false);
  }

  static constexpr int kHeard = 1000;  // louder than this is heard; the tone peaks at 8000 / 2
};

TEST_F(MusicHeardTest, ANewTrackStopsTheOneThatPlaysAndStopMusicStopsIt) {
  WriteWav(dir / "tone.wav", 2);
  WriteWav(dir / "silence.wav", 2, 0);
  engine.AddMusic(dir / "tone.wav", "muzyka1");
  engine.AddMusic(dir / "silence.wav", "muzyka2");
  engine.PlayMusic("muzyka1");
  EXPECT_GT(Listen(kMixRate / 5).loudest, kHeard);
  engine.PlayMusic("muzyka2");
  // Starting the silent track must stop the tone, or the tone would still be heard here.
  EXPECT_EQ(Listen(kMixRate / 5).loudest, 0) << "the first track goes on under the second";
  engine.PlayMusic("muzyka1");
  EXPECT_GT(Listen(kMixRate / 5).loudest, kHeard);
  engine.StopMusic();
  EXPECT_EQ(Listen(kMixRate / 5).loudest, 0);
}

TEST_F(MusicHeardTest, TheSameTrackStartedAgainPlaysFromItsBeginning) {
  WriteWav(dir / "opening.wav", 4, 0.2);  // a fifth of a second of tone, then silence
  engine.AddMusic(dir / "opening.wav", "muzyka1");
  engine.PlayMusic("muzyka1");
  // Listens past the opening tone, so the next call should hear only silence.
  Listen(kMixRate / 2);
  ASSERT_EQ(Listen(kMixRate / 4).loudest, 0) << "past the opening";
  engine.PlayMusic("muzyka1");
  // Sound right after the restart shows the track began again from its start and did not resume.
  EXPECT_GT(Listen(kMixRate / 10).loudest, kHeard);
}

TEST_F(MusicHeardTest, TheMusicVolumeReachesAStreamedTrackWhileItPlays) {
  // The bundle's own music file is used here, unlike the WAV clips written by the other tests.
  engine.AddMusic(BundleDir() + "/sfx/music1.ogg", "muzyka1");
  engine.Update(0.5, 0);
  engine.PlayMusic("muzyka1");
  EXPECT_EQ(Listen(kMixRate / 4).loudest, 0);
  // Raising the level while the track plays must reach its channel; starting the track again is
  // not needed.
  engine.Update(0.5, 1);
  EXPECT_GT(Listen(kMixRate / 2).loudest, kHeard);
  engine.Update(0.5, 0);
  EXPECT_EQ(Listen(kMixRate / 4).loudest, 0);
}

using SoundEngineDeathTest = SoundEngineTest;

TEST_F(SoundEngineDeathTest, UnlistablePackFolderEndsTheProgram) {
  // The mixer runs its own thread: the child starts afresh instead of forking it.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const std::string missing = dir.path() + "/no such folder";
  // Registering a folder that cannot be listed exits with code 255 and writes this message to
  // stderr.
  EXPECT_EXIT(engine.AddSoundPack(missing, "parki"), ::testing::ExitedWithCode(255),
              "failed to read current directory");
}

}  // namespace
