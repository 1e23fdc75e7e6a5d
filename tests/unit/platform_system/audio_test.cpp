/*
 * Checks loading and playing sounds through the mixer. Every play gets its own channel handle, and
 * stale handles leave reused channels alone. The volume applies from the first mixed buffer, and
 * looping, streamed and decoded sounds mix together. The audio log records each call. Effects
 * decode on worker threads, damaged files are refused, and sounds still play on a fallback driver.
 * The fixture starts the platform once, writes a fresh WAV tone into its own folder, and switches
 * the mixer hook on around each test.
 */
#include "platform/audio.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "platform/testing.h"
#include "support/decoding.h"
#include "support/fixture_files.h"
#include "support/mixer.h"
#include "support/paths.h"
#include "system_fixture.h"

namespace {

class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StartPlatformOnce();
    tone_ = dir_ / "tone.wav";
    WriteWav(tone_, 5);
    testing_hooks::ListenToMixer(true);
  }
  // Switching the mixer hook off and stopping the log here keeps either from carrying into the
  // next test.
  void TearDown() override {
    testing_hooks::ListenToMixer(false);
    testing_hooks::StopAudioLog();
  }

  TempDir dir_;
  std::string tone_;
};

TEST_F(AudioTest, MissingOrUndecodableFilesGiveNoSound) {
  const std::string junk = dir_.Write("junk.ogg", "not a sound at all");
  // A missing file and text named .ogg must fail the same way with and without looping, while the
  // real tone loads under both flags.
  for (const int flags : {0, SOUND_LOOP}) {
    SCOPED_TRACE(flags);
    EXPECT_EQ(LoadSound(dir_ / "missing.ogg", flags), nullptr);
    EXPECT_EQ(LoadSound(junk, flags), nullptr);
    EXPECT_NE(LoadSound(tone_, flags), nullptr);
  }
}

TEST_F(AudioTest, EveryPlayStartsANewChannel) {
  const Sound sound = LoadSound(tone_);
  ASSERT_NE(sound, nullptr);
  std::vector<Channel> channels;
  // Each of the 20 handles must be non-null and playing, so the mixer has to grow past its
  // starting channels.
  for (int i = 0; i < 20; ++i) channels.push_back(PlaySound(sound));  // more than the mixer starts with
  for (const auto& channel : channels) {
    ASSERT_NE(channel, nullptr);
    EXPECT_TRUE(ChannelPlaying(channel));
  }
  StopChannel(channels[0]);
  EXPECT_FALSE(ChannelPlaying(channels[0]));
  EXPECT_TRUE(ChannelPlaying(channels[1])) << "stopping one channel leaves the others";
  for (const auto& channel : channels) StopChannel(channel);
}

// After first is stopped, a second play may land on the same mixer channel. Stopping first again
// and muting it must reach neither that channel nor second.
TEST_F(AudioTest, OldHandleDoesNotTouchAReusedChannel) {
  const Sound sound = LoadSound(tone_);
  const Channel first = PlaySound(sound);
  StopChannel(first);
  const Channel second = PlaySound(sound);  // may reuse the first one's mixer channel
  StopChannel(first);
  SetChannelVolume(first, 0);
  EXPECT_TRUE(ChannelPlaying(second));
  EXPECT_FALSE(ChannelPlaying(first));
  StopChannel(second);
}

TEST_F(AudioTest, SoundPlaysOnAfterTheProgramLetsGoOfIt) {
  // The Sound from LoadSound is a temporary gone after this statement, yet the channel keeps
  // playing it.
  Channel channel = PlaySound(LoadSound(tone_));
  EXPECT_TRUE(ChannelPlaying(channel));
  StopChannel(channel);
}

TEST_F(AudioTest, LoopingSoundsPlayTogetherEachOnAChannelOfItsOwn) {
  // A streamed Ogg Vorbis click and a decoded WAV tone, each a tenth of a second long.
  const Sound click = LoadSound(BundleDir() + "/sfx/przycisk.ogg", SOUND_LOOP);
  const Sound tone = LoadSound(tone_, SOUND_LOOP);
  const Channel first = PlaySound(click);
  const Channel second = PlaySound(click);
  const Channel third = PlaySound(tone);
  for (const Channel& channel : {first, second, third}) {
    ASSERT_NE(channel, nullptr);
    EXPECT_TRUE(ChannelPlaying(channel)) << "a new loop leaves the others playing";
  }
  StopChannel(first);
  EXPECT_FALSE(ChannelPlaying(first));
  StopChannel(third);
  EXPECT_TRUE(ChannelPlaying(second)) << "stopping one loop leaves the others";
  // Half a second is well past the click's tenth of a second, so second is heard a quarter second
  // later only because it loops. Once it stops, a tenth of a second of mix is silent.
  Listen(kMixRate / 2);
  EXPECT_TRUE(ChannelPlaying(second));
  EXPECT_GT(Listen(kMixRate / 4).loudest, 1000) << "still heard long after the click's own end";
  StopChannel(second);
  EXPECT_EQ(Listen(kMixRate / 10).loudest, 0);
}

// Streamed and decoded sounds alike: silence at volume 0 from the very first buffer.
TEST_F(AudioTest, SoundIsHeardAtTheVolumeItIsStartedWith) {
  const struct {
    const char* label;
    Sound sound;
  } sounds[] = {
      {"effect", LoadSound(tone_)},
      {"looping tone", LoadSound(tone_, SOUND_LOOP)},
      {"streamed loop", LoadSound(BundleDir() + "/sfx/przycisk.ogg", SOUND_LOOP)},
  };
  // For each kind, volume 0 must give silence from the very first twentieth of a second, and
  // volume 1 must reach a peak over 1000.
  for (const auto& [label, sound] : sounds) {
    SCOPED_TRACE(label);
    ASSERT_NE(sound, nullptr);
    const Channel silent = PlaySound(sound, 0);
    EXPECT_TRUE(ChannelPlaying(silent));
    EXPECT_EQ(Listen(kMixRate / 20).loudest, 0);
    StopChannel(silent);
    const Channel heard = PlaySound(sound, 1);
    EXPECT_GT(Listen(kMixRate / 20).loudest, 1000);
    StopChannel(heard);
  }
}

TEST_F(AudioTest, NoSoundAndNoChannelDoNothing) {
  // Null sound and null channel calls must be harmless: no channel, nothing playing.
  EXPECT_EQ(PlaySound(nullptr), nullptr);
  SetChannelVolume(nullptr, 0.5f);
  StopChannel(nullptr);
  EXPECT_FALSE(ChannelPlaying(nullptr));
}

TEST_F(AudioTest, AudioLogRecordsPlayVolumeAndStop) {
  const Sound sound = LoadSound(tone_);
  testing_hooks::StartAudioLog();
  const Channel a = PlaySound(sound, 0.75f);
  const Channel b = PlaySound(sound);
  SetChannelVolume(b, 0.25f);
  StopChannel(a);
  StopChannel(b);
  // Five entries in call order: play a, play b, volume b, stop a, stop b. Taking the log empties
  // it.
  const auto log = testing_hooks::TakeAudioLog();
  ASSERT_EQ(log.size(), 5u);
  EXPECT_EQ(log[0].op, "play");
  EXPECT_EQ(log[0].path, tone_);
  EXPECT_FLOAT_EQ(log[0].volume, 0.75f);
  EXPECT_FLOAT_EQ(log[1].volume, 1.0f);
  EXPECT_NE(log[0].channel, log[1].channel);
  EXPECT_EQ(log[2].op, "volume");
  EXPECT_EQ(log[2].channel, log[1].channel);
  EXPECT_FLOAT_EQ(log[2].volume, 0.25f);
  EXPECT_EQ(log[3].op, "stop");
  EXPECT_EQ(log[3].channel, log[0].channel);
  EXPECT_TRUE(testing_hooks::TakeAudioLog().empty());
}

// Effects decode on worker threads; an Ogg Vorbis file made by the asset generator.
class SoundDecodingTest : public AudioTest {
 protected:
  const std::string ogg_ = BundleDir() + "/sfx/intr.ogg";
};

TEST_F(SoundDecodingTest, SoundPlayedBeforeItsDecodingFinishedPlays) {
  // While the pause object lives, decoding does not run, yet each sound still reports playing as
  // soon as it starts.
  DecodingPaused paused;
  for (const std::string& path : {ogg_, tone_}) {
    SCOPED_TRACE(path);
    const Sound sound = LoadSound(path);
    ASSERT_NE(sound, nullptr);
    const Channel channel = PlaySound(sound);
    EXPECT_TRUE(ChannelPlaying(channel));
    StopChannel(channel);
  }
}

// Cut anywhere, at the start of any page (right after the headers too) or inside one, or
// damaged anywhere: the file does not load, whether it is to loop or not.
TEST_F(SoundDecodingTest, CutOrDamagedFileDoesNotLoad) {
  const std::string bytes = ReadAll(ogg_);
  std::vector<std::string> damaged;
  // Searching from byte 1 skips the page at offset 0, so each cut ends right before a later page,
  // the first of them just after the headers.
  for (std::size_t page = bytes.find("OggS", 1); page != std::string::npos;
       page = bytes.find("OggS", page + 1)) {
    damaged.push_back(bytes.substr(0, page));
  }
  ASSERT_GT(damaged.size(), 3u);
  // Cuts at 100 bytes, two thirds, and one byte short land inside pages.
  for (const std::size_t keep : {std::size_t(100), bytes.size() * 2 / 3, bytes.size() - 1}) {
    damaged.push_back(bytes.substr(0, keep));
  }
  // Two single-byte flips (XOR 0x5A), at the middle and 10 bytes from the end, damage the file
  // without cutting it.
  for (const std::size_t at : {bytes.size() / 2, bytes.size() - 10}) {
    damaged.push_back(bytes);
    damaged.back()[at] = char(damaged.back()[at] ^ 0x5A);
  }
  for (std::size_t i = 0; i < damaged.size(); ++i) {
    const std::string path = dir_.Write("damaged.ogg", damaged[i]);
    EXPECT_EQ(LoadSound(path), nullptr) << "case " << i << ", " << damaged[i].size() << " bytes";
    EXPECT_EQ(LoadSound(path, SOUND_LOOP), nullptr) << "case " << i;
  }
  // 16 bytes: a RIFF/WAVE header and a data tag, with no format chunk.
  EXPECT_EQ(LoadSound(dir_.Write("riff.wav", std::string("RIFF\x10\0\0\0WAVEdata", 16))), nullptr)
      << "a WAV without format";
  // The uncut file loads, so every failure above comes from the damage.
  EXPECT_NE(LoadSound(dir_.Write("whole.ogg", bytes)), nullptr);
}

TEST_F(SoundDecodingTest, SoundDroppedBeforeItsDecodingCostsNoDecoding) {
  // Waiting first settles any decoding left over from the setup, so the count starts from a quiet
  // state.
  testing_hooks::WaitForDecoding();
  const long before = testing_hooks::DecodesRun();
  DecodingPaused paused;
  // Each Sound is dropped at the end of its statement while decoding is paused. After resuming and
  // waiting, the count of decodes run must not have moved.
  for (int i = 0; i < 10; ++i) EXPECT_NE(LoadSound(ogg_), nullptr);
  testing_hooks::PauseDecoding(false);
  testing_hooks::WaitForDecoding();
  EXPECT_EQ(testing_hooks::DecodesRun(), before);
}

TEST_F(SoundDecodingTest, ManyLoadsOfOneFileAtOnceAllPlay) {
  std::vector<Sound> sounds;
  // 32 loads alternate between the Ogg file and the tone, so decodes of one file run side by side.
  for (int i = 0; i < 32; ++i) sounds.push_back(LoadSound(i % 2 ? ogg_ : tone_));
  std::vector<Channel> channels;
  for (const Sound& sound : sounds) {
    ASSERT_NE(sound, nullptr);
    channels.push_back(PlaySound(sound));
    EXPECT_TRUE(ChannelPlaying(channels.back()));
  }
  for (const Channel& channel : channels) StopChannel(channel);
}

}  // namespace

namespace {

// Started in a child process of its own, on a sound driver that cannot open: sounds must still
// load and play (silently) on the fallback driver.
TEST(AudioStartTest, WithoutASoundDeviceSoundsStillPlay) {
  // The threadsafe style re-runs the test binary for the child, so the environment change and the
  // fallback driver stay in the child only. remove_all runs before std::_Exit because _Exit skips
  // the TempDir destructor. Exit code 0 means the channel reported playing.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
        StartPlatformOnce();
        TempDir dir;
        WriteWav(dir / "tone.wav", 1);
        const Sound sound = LoadSound(dir / "tone.wav");
        const bool playing = ChannelPlaying(PlaySound(sound));
        std::filesystem::remove_all(dir.path());
        std::_Exit(playing ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
