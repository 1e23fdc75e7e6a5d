/*
 * Tests the runtime helpers and how the process behaves at its edges. It covers lenient, clamped
 * number parsing with ToInt, seeded Rand sequences with inclusive bounds, and Sin taken in
 * degrees. Notices and opened addresses are recorded by capture hooks, or by a log named through
 * an environment variable that ReadTestSwitches reads. Tests whose code ends the process run under
 * EXPECT_EXIT in a child process, which checks the exit status or signal and the printed message.
 */
#include "platform/system.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <set>

#include "platform/display.h"
#include "platform/input.h"
#include "platform/internal/system_switches.h"
#include "platform/testing.h"
#include "system_fixture.h"

namespace {

// ToInt skips leading whitespace, takes an optional sign and digits, and stops at the first other
// character. With no digits it gives 0, and overflow clamps, so the 30-digit case gives INT_MAX.
TEST(ToIntTest, ReadsLeadingDecimalNumber) {
  const struct {
    const char* text;
    int value;
  } cases[] = {
      {"50.000000000000000", 50},
      {"  -7x", -7},
      {"\t\r\n 12", 12},
      {"", 0},
      {"+3", 3},
      {"abc", 0},
      {"-", 0},
      {"400?7", 400},
      {"1 2", 1},
      {"2147483647", INT_MAX},
      {"-2147483648", INT_MIN},
      {"123456789012345678901234567890", INT_MAX},
      {"-99999999999", INT_MIN},
  };
  for (const auto& c : cases) EXPECT_EQ(ToInt(c.text), c.value) << '"' << c.text << '"';
}

TEST(RandTest, BothBoundsIncludedAndSeedRepeats) {
  SeedRnd(1234);
  std::set<int> seen;
  std::vector<int> first;
  // Three hundred draws from 0..3 reach all four values, which shows both bounds are included;
  // reseeding with 1234 must then repeat the same sequence.
  for (int i = 0; i < 300; ++i) first.push_back(Rand(0, 3));
  seen.insert(first.begin(), first.end());
  EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3}));
  SeedRnd(1234);
  for (const int value : first) ASSERT_EQ(Rand(0, 3), value);
  EXPECT_EQ(Rand(5, 5), 5);
}

TEST(SinTest, TakesDegrees) {
  EXPECT_NEAR(Sin(90), 1.0, 1e-12);
  EXPECT_NEAR(Sin(30), 0.5, 1e-12);
  EXPECT_NEAR(Sin(270), -1.0, 1e-12);
}

class SystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StartPlatformOnce();
    // The threadsafe style reruns the test in a fresh child for each EXPECT_EXIT, so the child
    // still goes through the platform start in SetUp.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    SetAppTitle("Pelwyn the Verdalon");
  }
  void TearDown() override {
    // Turns the hooks off and ends any mode, so neither carries over into the next test of the
    // shared process.
    testing_hooks::CaptureNotices(false);
    testing_hooks::CaptureOpenURL(false);
    EndGraphics();
  }
};

TEST_F(SystemTest, CapturedNoticesAndAddresses) {
  testing_hooks::CaptureNotices(true);
  testing_hooks::CaptureOpenURL(true);
  Notify("Nie mozna zaladowac sfx/krasnal.ogg");
  Notify("Trawsko musi miec numery od 0 do 2");
  OpenURL("https://www.tolmera.example/?id=pelwyn_mac&os=mac");
  EXPECT_EQ(testing_hooks::TakeNotices(), (std::vector<std::string>{"Nie mozna zaladowac sfx/krasnal.ogg",
                                                                    "Trawsko musi miec numery od 0 do 2"}));
  EXPECT_TRUE(testing_hooks::TakeNotices().empty()) << "taking empties the record";
  EXPECT_EQ(testing_hooks::TakeOpenedURLs(),
            std::vector<std::string>{"https://www.tolmera.example/?id=pelwyn_mac&os=mac"});
}

TEST_F(SystemTest, NoticeInAWindowDoesNotEnd) {
  testing_hooks::CaptureNotices(true);
  Graphics(1024, 768, 0);
  // Depth 0 gives a window here, and in a window Notify returns after recording the notice.
  ASSERT_FALSE(IsFullScreen());
  Notify("Nie mozna zaladowac kursora");
  EXPECT_EQ(testing_hooks::TakeNotices().size(), 1u);
}

// With depth 32 the test expects full screen, where Notify ends the child with status 255 and the
// runtime-error message.
TEST_F(SystemTest, NoticeInFullScreenEndsWithTheRuntimeError) {
  testing_hooks::CaptureNotices(true);
  EXPECT_EXIT(
      {
        Graphics(1024, 768, 32);
        Notify("Nie mozna zaladowac kursora");
      },
      ::testing::ExitedWithCode(255), "GUI unavailable in fullscreen mode\n");
}

TEST_F(SystemTest, TestLogReceivesNoticesAndAddresses) {
  TempDir dir;
  const std::string log = dir / "test.log";
  setenv("PELWYN_TEST_LOG", log.c_str(), 1);
  platform_internal::ReadTestSwitches();
  Notify("Nie mozna znalesc dzwieku gong");
  OpenURL("https://www.tolmera.example/?id=x");
  unsetenv("PELWYN_TEST_LOG");
  // Unsetting the variable and reading the switches again turns the log off before the file is
  // read; each line is prefixed with "notice: " or "openurl: ".
  platform_internal::ReadTestSwitches();
  EXPECT_EQ(ReadAll(log),
            "notice: Nie mozna znalesc dzwieku gong\nopenurl: https://www.tolmera.example/?id=x\n");
}

TEST_F(SystemTest, RuntimeErrorAndEndExitStatus) {
  EXPECT_EXIT(RuntimeError("failed to read current directory"), ::testing::ExitedWithCode(255),
              "failed to read current directory\n");
  EXPECT_EXIT(End(), ::testing::ExitedWithCode(0), "");
}

TEST_F(SystemTest, InterruptAndTerminateSignalsEndTheProgram) {
  for (const int signal : {SIGINT, SIGTERM}) {
    // The child must die of the signal itself; reaching _Exit(0) would count as a failure.
    EXPECT_EXIT(
        {
          raise(signal);
          AppTerminate();  // where a close request would be seen
          std::_Exit(0);
        },
        ::testing::KilledBySignal(signal), "")
        << strsignal(signal);
  }
}

TEST_F(SystemTest, ModesSwitchReplacesTheModeList) {
  // The entry "bad" is dropped, leaving two modes; mode 1 is 1024x768x32, reported with 60 Hz
  // although the switch gives no rate.
  setenv("PELWYN_MODES", "800x600x16,bad,1024x768x32", 1);
  platform_internal::ReadTestSwitches();
  unsetenv("PELWYN_MODES");
  ASSERT_EQ(CountGraphicsModes(), 2);
  int width = 0, height = 0, depth = 0, hertz = 0;
  GetGraphicsMode(1, width, height, depth, hertz);
  EXPECT_EQ(std::vector<int>({width, height, depth, hertz}), std::vector<int>({1024, 768, 32, 60}));
}

TEST_F(SystemTest, UnreadableScriptEndsTheProgram) {
  // Setting the switch to an unreadable script ends the program with status 255 and a message
  // naming the path, so it runs in a child.
  EXPECT_EXIT(
      {
        setenv("PELWYN_SCRIPT", "/nonexistent/script.txt", 1);
        platform_internal::ReadTestSwitches();
      },
      ::testing::ExitedWithCode(255), "Unable to read the input script /nonexistent/script.txt");
}

}  // namespace
