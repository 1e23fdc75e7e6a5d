// The start-up as the program runs it: from the folder that holds the bundle, for a user
// whose options file asks for a window and a music volume of 0.8.
#include "app/startup.h"

#include <gtest/gtest.h>

#include <algorithm>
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
  // The menu track is the last sound started, and it starts at the music volume.
  const auto log = testing_hooks::TakeAudioLog();
  const auto lastPlay =
      std::find_if(log.rbegin(), log.rend(), [](const auto& call) { return call.op == "play"; });
  ASSERT_NE(lastPlay, log.rend());
  EXPECT_EQ(lastPlay->path, "sfx/music1.ogg");
  EXPECT_FLOAT_EQ(lastPlay->volume, 0.4f);

  testing_hooks::StopAudioLog();
  testing_hooks::CaptureNotices(false);
  testing_hooks::UseVirtualClock(false);
  EndGraphics();
}

}  // namespace
