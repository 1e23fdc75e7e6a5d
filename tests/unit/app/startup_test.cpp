// The start-up as the program runs it: from the folder that holds the bundle, for a user
// whose options file asks for a window and a music volume of 0.8.
#include "app/startup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>

#include "app/globals.h"
#include "platform/platform.h"
#include "platform/testing.h"
#include "sound/sound_engine.h"
#include "support/paths.h"
#include "support/platform_once.h"
#include "support/temp_dir.h"

namespace {

class StartUpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StartPlatformOnce();
    inBundleHolder_.emplace(std::filesystem::path(BundleDir()).parent_path().parent_path().string());
    home_.Write(
        "Library/Preferences/tolmera/pelwyn/data/options.ini",
        "fullScreen=0\r\nsoundVol=50.000000000000000\r\nmusicVol=80.000000000000000\r\nhelpShow=1\r\n");
    testing_hooks::UseVirtualClock(true);
    testing_hooks::CaptureNotices(true);
    testing_hooks::StartAudioLog();
    StartUp();
  }

  void TearDown() override {
    testing_hooks::StopAudioLog();
    testing_hooks::CaptureNotices(false);
    testing_hooks::UseVirtualClock(false);
    EndGraphics();
  }

  TempDir home_;
  ScopedEnv homeEnv_{"HOME", home_.path()};
  std::optional<ScopedCurrentDir> inBundleHolder_;
};

TEST_F(StartUpTest, EndsWithTheMenuMusicPlayingAtHalfTheMusicVolume) {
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
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
constexpr bool kAddressSanitizer = __has_feature(address_sanitizer);
#else
constexpr bool kAddressSanitizer = false;
#endif

// Page faults the calling thread took so far (minor ones: pages the system handed it anew).
long ThreadPageFaults() {
  std::ifstream stat("/proc/thread-self/stat");
  const std::string text{std::istreambuf_iterator<char>(stat), std::istreambuf_iterator<char>()};
  std::istringstream fields(text.substr(text.rfind(')') + 1));
  std::string skipped;
  for (int field = 3; field < 10; ++field) fields >> skipped;  // state .. flags
  long minorFaults = -1;
  fields >> minorFaults;
  return minorFaults;
}

// A busy frame's renderer takes tens of megabytes and frees them at the frame's end. After
// start-up that memory stays with the program: the next frame's block reuses its pages instead
// of the system handing out and clearing new ones.
TEST_F(StartUpTest, MemoryAFrameFreedIsKeptForTheNextFrame) {
  if (kAddressSanitizer)
    GTEST_SKIP() << "the address sanitizer's allocator sets freed memory aside by a policy of its own";
  constexpr std::size_t kBlock = 24u << 20, kPage = 4096;
  auto frame = [] {
    auto* block = static_cast<volatile char*>(std::malloc(kBlock));
    ASSERT_NE(block, nullptr);
    for (std::size_t at = 0; at < kBlock; at += kPage) block[at] = 1;
    std::free(const_cast<char*>(block));
  };
  frame();
  const long before = ThreadPageFaults();
  frame();
  EXPECT_LT(ThreadPageFaults() - before, long(kBlock / kPage / 20));
}

}  // namespace
