// The start-up as the program runs it: from the folder that holds the bundle, for a user
// whose options file asks for a window and a music volume of 0.8.
#include "app/startup.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/globals.h"
#include "platform/platform.h"
#include "platform/testing.h"
#include "sound/sound_engine.h"
#include "support/paths.h"
#include "support/platform_once.h"
#include "support/temp_dir.h"

namespace {

TEST(StartUpTest, EndsWithTheMenuMusicPlayingAtHalfTheMusicVolume) {
  StartPlatformOnce();
  TempDir home;
  home.Write("Library/Preferences/tolmera/pelwyn/data/options.ini",
             "fullScreen=0\r\nsoundVol=50.000000000000000\r\nmusicVol=80.000000000000000\r\nhelpShow=1\r\n");
  ScopedEnv homeEnv("HOME", home.path());
  const std::filesystem::path bundleHolder = std::filesystem::path(BundleDir()).parent_path().parent_path();
  ScopedCurrentDir inBundleHolder(bundleHolder.string());
  testing_hooks::UseVirtualClock(true);
  testing_hooks::CaptureNotices(true);
  testing_hooks::StartAudioLog();

  StartUp();

  EXPECT_TRUE(testing_hooks::TakeNotices().empty());
  EXPECT_FLOAT_EQ(soundEngine->sfxVolume, 0.5f);
  EXPECT_FLOAT_EQ(soundEngine->musicVolume, 0.4f);
  EXPECT_TRUE(ChannelPlaying(soundEngine->musicChannel));
  // The menu track is the last sound started, and its channel is set to the music volume.
  const auto log = testing_hooks::TakeAudioLog();
  int musicChannel = 0;
  float musicChannelVolume = -1;
  for (const auto& call : log) {
    if (call.op == "play") musicChannel = call.path == "sfx/music1.ogg" ? call.channel : 0;
    if (call.op == "volume" && call.channel == musicChannel) musicChannelVolume = call.volume;
  }
  EXPECT_NE(musicChannel, 0);
  EXPECT_FLOAT_EQ(musicChannelVolume, 0.4f);

  testing_hooks::StopAudioLog();
  testing_hooks::CaptureNotices(false);
  testing_hooks::UseVirtualClock(false);
  EndGraphics();
}

}  // namespace
