/*
 * Checks WriteOptions and ReadOptions against options.ini in the user data folder, for the globals
 * fullScreen, soundVol, musicVol and helpShow. Each test sets the globals, or plants raw file
 * bytes, and then compares bytes or globals. Volumes are stored as percentages, so the
 * float-to-text-to-float round trip is traced case by case.
 */
#include "shell/options.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <filesystem>

#include "shell/utils.h"
#include "support/temp_dir.h"

namespace {

using namespace std::string_literals;

// Each test runs with a fresh HOME; the user data folder exists unless a test removes it.
class OptionsTest : public ::testing::Test {
 protected:
  TempDir home;
  ScopedEnv homeEnv{"HOME", home.path()};
  // Initialised after homeEnv, so UserDataDir already follows this test's HOME.
  std::string file = UserDataDir() + "/options.ini";

  void SetUp() override { std::filesystem::create_directories(UserDataDir()); }

  void SetOptions(int full, float sound, float music, int help) {
    fullScreen = full;
    soundVol = sound;
    musicVol = music;
    helpShow = help;
  }
};

// Skips index CRLF pairs and returns the text up to the next one, so bytes need at least index
// line ends.
std::string Line(const std::string& bytes, int index) {
  size_t start = 0;
  for (int i = 0; i < index; ++i) start = bytes.find("\r\n", start) + 2;
  return bytes.substr(start, bytes.find("\r\n", start) - start);
}

TEST_F(OptionsTest, DefaultOptionsWriteTheKnown84Bytes) {
  SetOptions(1, 0.5f, 0.5f, 1);
  WriteOptions();
  // Four CRLF-ended lines, with each volume as a percentage of seventeen digits in all.
  const std::string expected =
      "fullScreen=1\r\nsoundVol=50.000000000000000\r\nmusicVol=50.000000000000000\r\nhelpShow=1\r\n";
  ASSERT_EQ(expected.size(), 84u);
  EXPECT_EQ(ReadAll(file), expected);
}

TEST_F(OptionsTest, WritesNonZeroFullScreenAsOneAndHelpShowInDecimal) {
  // A fullScreen of 2 is written as 1, while a helpShow of 12 is written as it stands.
  SetOptions(2, 0.5f, 0.5f, 0);
  WriteOptions();
  EXPECT_EQ(Line(ReadAll(file), 0), "fullScreen=1");
  EXPECT_EQ(Line(ReadAll(file), 3), "helpShow=0");
  SetOptions(0, 0.5f, 0.5f, 12);
  WriteOptions();
  EXPECT_EQ(Line(ReadAll(file), 0), "fullScreen=0");
  EXPECT_EQ(Line(ReadAll(file), 3), "helpShow=12");
}

TEST_F(OptionsTest, VolumesAreStoredAsPercentagesRoundedUpFromTheWidenedFloat) {
  // The float is widened to double, multiplied by 100 and rounded up. 0.05f lies a little above
  // 0.05, so 5.00000007 becomes 6; 0.01f lies a little below, so 0.99999998 becomes 1; 0.99f gives
  // 99.000001 and so 100.
  const struct {
    float volume;
    const char* stored;
  } cases[] = {
      {0.5f, "50.000000000000000"},  {1.0f, "100.00000000000000"},  {0.0f, "0.0000000000000000"},
      {0.01f, "1.0000000000000000"}, {0.05f, "6.0000000000000000"}, {0.1f, "11.000000000000000"},
      {0.99f, "100.00000000000000"},
  };
  for (const auto& c : cases) {
    SetOptions(1, c.volume, c.volume, 1);
    WriteOptions();
    const std::string bytes = ReadAll(file);
    EXPECT_EQ(Line(bytes, 1), std::string("soundVol=") + c.stored) << c.volume;
    EXPECT_EQ(Line(bytes, 2), std::string("musicVol=") + c.stored) << c.volume;
  }
}

TEST_F(OptionsTest, SliderPositionsAboveTheirFloatAreStoredOneHigher) {
  // The slider positions p whose nearest 32-bit float lies above p / 100.
  const int oneHigher[] = {5,  7,  9,  10, 14, 15, 17, 18, 20, 23, 27, 28, 30, 31, 33, 34,
                           36, 37, 40, 43, 46, 49, 54, 55, 56, 60, 61, 62, 66, 67, 68, 72,
                           73, 74, 79, 80, 81, 85, 86, 87, 91, 92, 93, 97, 98, 99};
  for (int p = 0; p <= 100; ++p) {
    const bool higher = std::find(std::begin(oneHigher), std::end(oneHigher), p) != std::end(oneHigher);
    // float(p / 100.0) is the float nearest p / 100. Positions whose float lies above read back
    // one percent higher: 5 is stored as 6 and read as 0.06f.
    SetOptions(1, float(p / 100.0), 0.5f, 1);
    WriteOptions();
    ReadOptions();
    EXPECT_EQ(soundVol, float((p + (higher ? 1 : 0)) / 100.0)) << "position " << p;
  }
}

struct ReadCase {
  const char* name;
  std::string bytes;
  int fullScreen;
  float soundVol, musicVol;
  int helpShow;
};

// Line n is applied only when its key matches the n-th of fullScreen, soundVol, musicVol and
// helpShow exactly. The first three fall back to 1, 0.5 and 0.5 when their line is not applied,
// while helpShow keeps its old value. A blank before = stops a line from being applied, but a bare
// key, an empty value or no digits reads as 0, and a blank after = is allowed.
TEST_F(OptionsTest, ReadingAppliesOnlyLinesWithTheirOwnKey) {
  // helpShow starts at 7 in every case, to show when the file leaves it alone.
  const ReadCase cases[] = {
      {"default CR LF",
       "fullScreen=1\r\nsoundVol=50.000000000000000\r\nmusicVol=50.000000000000000\r\nhelpShow=1\r\n", 1,
       0.5f, 0.5f, 1},
      {"LF only", "fullScreen=0\nsoundVol=6.0000000000000000\nmusicVol=100.00000000000000\nhelpShow=0\n", 0,
       0.06f, 1.0f, 0},
      {"CR LF",
       "fullScreen=0\r\nsoundVol=6.0000000000000000\r\nmusicVol=100.00000000000000\r\nhelpShow=0\r\n", 0,
       0.06f, 1.0f, 0},
      {"no line end at the end", "fullScreen=0\r\nsoundVol=20\r\nmusicVol=30\r\nhelpShow=0", 0, 0.2f, 0.3f,
       0},
      {"lines out of order", "soundVol=10\r\nfullScreen=0\r\nmusicVol=20\r\nhelpShow=0\r\n", 1, 0.5f, 0.2f,
       0},
      {"key without =", "fullScreen=0\r\nsoundVol\r\n", 0, 0.0f, 0.5f, 7},
      {"blanks around =", "fullScreen=0\r\nsoundVol = 30\r\nmusicVol =30\r\nhelpShow= 0\r\n", 0, 0.5f, 0.5f,
       0},
      {"wrong case", "FullScreen=0\r\nsoundvol=30\r\n", 1, 0.5f, 0.5f, 7},
      {"short file", "fullScreen=0\r\n", 0, 0.5f, 0.5f, 7},
      {"empty file", "", 1, 0.5f, 0.5f, 7},
      {"out of range kept", "fullScreen=2\r\nsoundVol=250\r\nmusicVol=-20\r\nhelpShow=3\r\n", 2, 2.5f, -0.2f,
       3},
      {"no digits", "fullScreen=yes\r\nsoundVol=x50\r\nmusicVol=\r\nhelpShow=\r\n", 0, 0.0f, 0.0f, 0},
      {"garbled", "\x01\xff\xfe=\x7f\r\n\0\0\0=1\r\n\xc3\xa9=\r\n"s, 1, 0.5f, 0.5f, 7},
      {"zero byte ends a line", "fullScreen=0\0xyz\nsoundVol=20\r\n"s, 0, 0.5f, 0.5f, 7},
      {"lines after the fourth",
       "fullScreen=0\r\nsoundVol=20\r\nmusicVol=30\r\nhelpShow=0\r\nfullScreen=1\r\n", 0, 0.2f, 0.3f, 0},
      {"numbers too long for an Int",
       "fullScreen=99999999999999999999\r\nsoundVol=-99999999999999999999\r\nmusicVol=4294967346\r\nhelpShow="
       "1\r\n",
       INT_MAX, float(INT_MIN / 100.0), float(INT_MAX / 100.0), 1},
  };
  // A zero byte ends a line, so "xyz" becomes line two and soundVol=20 lands on musicVol's line.
  // Digits beyond an int saturate at INT_MAX or INT_MIN before volumes are divided by 100, and
  // lines after the fourth are ignored.
  for (const auto& c : cases) {
    WriteAll(file, c.bytes);
    // Values unlike any default, so each case shows which globals the file set or reset.
    SetOptions(5, 0.9f, 0.9f, 7);
    ReadOptions();
    EXPECT_EQ(fullScreen, c.fullScreen) << c.name;
    EXPECT_EQ(soundVol, c.soundVol) << c.name;
    EXPECT_EQ(musicVol, c.musicVol) << c.name;
    EXPECT_EQ(helpShow, c.helpShow) << c.name;
  }
}

TEST_F(OptionsTest, WithoutAFileReadingGivesTheDefaultsAndWritingDoesNothing) {
  // Without a file, the first three globals take their defaults and helpShow keeps its 0.
  SetOptions(0, 0.9f, 0.1f, 0);
  ReadOptions();
  EXPECT_EQ(fullScreen, 1);
  EXPECT_EQ(soundVol, 0.5f);
  EXPECT_EQ(musicVol, 0.5f);
  EXPECT_EQ(helpShow, 0);

  // With the folder gone, writing creates neither the folder nor the file.
  std::filesystem::remove_all(UserDataDir());
  WriteOptions();
  EXPECT_FALSE(std::filesystem::exists(UserDataDir()));
}

TEST_F(OptionsTest, AStoredVolumeSurvivesReadingAndWritingAgain) {
  // 0.06f and 0.02f lie just below 0.06 and 0.02, so rounding up on write gives 6 and 2 again and
  // the bytes match exactly.
  WriteAll(file,
           "fullScreen=0\r\nsoundVol=6.0000000000000000\r\nmusicVol=2.0000000000000000\r\nhelpShow=0\r\n");
  ReadOptions();
  EXPECT_EQ(soundVol, 0.06f);
  WriteOptions();
  EXPECT_EQ(ReadAll(file),
            "fullScreen=0\r\nsoundVol=6.0000000000000000\r\nmusicVol=2.0000000000000000\r\nhelpShow=0\r\n");
}

}  // namespace
