#include "platform/audio.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/testing.h"
#include "support/fixture_files.h"
#include "support/paths.h"
#include "system_fixture.h"

namespace {

class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StartPlatformOnce();
    tone_ = dir_ / "tone.wav";
    WriteWav(tone_, 5);
  }
  void TearDown() override { testing_hooks::StopAudioLog(); }

  TempDir dir_;
  std::string tone_;
};

TEST_F(AudioTest, MissingOrUndecodableFilesGiveNoSound) {
  const std::string junk = dir_.Write("junk.ogg", "not a sound at all");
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
  Channel channel = PlaySound(LoadSound(tone_));
  EXPECT_TRUE(ChannelPlaying(channel));
  StopChannel(channel);
}

TEST_F(AudioTest, LoopingSoundIsTheOneMusicStream) {
  const Channel first = PlaySound(LoadSound(tone_, SOUND_LOOP));
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(ChannelPlaying(first));
  const Channel second = PlaySound(LoadSound(tone_, SOUND_LOOP));
  EXPECT_FALSE(ChannelPlaying(first)) << "the new track takes the old one's place";
  StopChannel(first);
  EXPECT_TRUE(ChannelPlaying(second)) << "the old handle cannot stop the new track";
  StopChannel(second);
  EXPECT_FALSE(ChannelPlaying(second));
}

TEST_F(AudioTest, NoSoundAndNoChannelDoNothing) {
  EXPECT_EQ(PlaySound(nullptr), nullptr);
  SetChannelVolume(nullptr, 0.5f);
  StopChannel(nullptr);
  EXPECT_FALSE(ChannelPlaying(nullptr));
}

TEST_F(AudioTest, AudioLogRecordsPlayVolumeAndStop) {
  const Sound sound = LoadSound(tone_);
  testing_hooks::StartAudioLog();
  const Channel a = PlaySound(sound);
  const Channel b = PlaySound(sound);
  SetChannelVolume(b, 0.25f);
  StopChannel(a);
  StopChannel(b);
  const auto log = testing_hooks::TakeAudioLog();
  ASSERT_EQ(log.size(), 5u);
  EXPECT_EQ(log[0].op, "play");
  EXPECT_EQ(log[0].path, tone_);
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
  // The file's first `keep` bytes as a file of the scratch folder.
  std::string OggCut(const std::string& name, std::size_t keep) {
    return dir_.Write(name, ReadAll(ogg_).substr(0, keep));
  }

  const std::string ogg_ = BundleDir() + "/sfx/intr.ogg";
};

// Workers start no decoding while it lives.
struct DecodingPaused {
  DecodingPaused() { testing_hooks::PauseDecoding(true); }
  ~DecodingPaused() { testing_hooks::PauseDecoding(false); }
};

TEST_F(SoundDecodingTest, SoundPlayedBeforeItsDecodingFinishedPlays) {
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

TEST_F(SoundDecodingTest, HeadersAreCheckedAtLoadAndADamagedBodyNeverCrashes) {
  const std::size_t size = ReadAll(ogg_).size();
  EXPECT_EQ(LoadSound(OggCut("headers-cut.ogg", 100)), nullptr) << "cut inside its first header";
  EXPECT_EQ(LoadSound(dir_.Write("riff.wav", std::string("RIFF\x10\0\0\0WAVEdata", 16))), nullptr)
      << "a WAV without format";
  const Sound cut = LoadSound(OggCut("body-cut.ogg", size * 2 / 3));
  ASSERT_NE(cut, nullptr);
  EXPECT_TRUE(ChannelPlaying(PlaySound(cut))) << "what the file holds plays";
  std::string scrambled = ReadAll(ogg_);
  for (std::size_t i = size / 2; i < size; i += 3) scrambled[i] = char(scrambled[i] ^ 0x5A);
  const Sound damaged = LoadSound(dir_.Write("scrambled.ogg", scrambled));
  ASSERT_NE(damaged, nullptr);
  StopChannel(PlaySound(damaged));
}

TEST_F(SoundDecodingTest, SoundDroppedBeforeItsDecodingCostsNoDecoding) {
  testing_hooks::WaitForDecoding();
  const long before = testing_hooks::DecodesRun();
  DecodingPaused paused;
  for (int i = 0; i < 10; ++i) EXPECT_NE(LoadSound(ogg_), nullptr);
  testing_hooks::PauseDecoding(false);
  testing_hooks::WaitForDecoding();
  EXPECT_EQ(testing_hooks::DecodesRun(), before);
}

TEST_F(SoundDecodingTest, ManyLoadsOfOneFileAtOnceAllPlay) {
  std::vector<Sound> sounds;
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
