/*
 * Checks the shell helpers against fixed cases. It covers splitting a string at a separator,
 * deriving the preferences and user-data folders from HOME or from the account's home, and drawing
 * shadowed text. The drawing tests run under DisplayTest and read the testing hooks' draw log.
 * They keep only its text calls, so each copy of the text can be checked for position, colour and
 * alpha.
 */
#include "shell/utils.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include "platform/draw.h"
#include "platform/font.h"
#include "support/display.h"
#include "support/paths.h"
#include "support/temp_dir.h"

namespace {

TEST(SplitStrings, FirstAndSecondAtTheFirstSeparator) {
  struct Case {
    std::string text, sep, first, second;
  };
  // The split happens at the first match ("a?b?c" gives "a" and "b?c"). With no match the whole
  // text goes to the first part and the second is empty. This holds for an empty separator, and
  // for "==" in "a==b", which the cases expect to stay whole.
  const Case cases[] = {
      {"soundVol=50.000000000000000", "=", "soundVol", "50.000000000000000"},
      {"a?b?c", "?", "a", "b?c"},
      {"=x", "=", "", "x"},
      {"x=", "=", "x", ""},
      {"helpShow", "=", "helpShow", ""},
      {"", "=", "", ""},
      {"A=b", "a", "A=b", ""},  // case-sensitive
      {"a==b", "==", "a==b", ""},
      {"a=b", "", "a=b", ""},
  };
  for (const auto& c : cases) {
    // The text and separator are streamed into the message so a failure names its case.
    EXPECT_EQ(FirstString(c.text, c.sep), c.first) << c.text << " / " << c.sep;
    EXPECT_EQ(SecondString(c.text, c.sep), c.second) << c.text << " / " << c.sep;
  }
}

TEST(HomeDirTest, PreferencesUnderTheHomeFolderWithoutATrailingSlash) {
  const struct {
    const char* home;
    const char* expected;
  } cases[] = {
      {"/home/ann", "/home/ann/Library/Preferences"},
      {"/home/ann/", "/home/ann/Library/Preferences"},
      {"/", "/Library/Preferences"},
  };
  for (const auto& c : cases) {
    // ScopedEnv sets HOME for one iteration only, so the cases do not leak into each other or into
    // later tests.
    ScopedEnv home("HOME", c.home);
    // A trailing slash in HOME is dropped, so "/home/ann/" gives the same folder as "/home/ann". A
    // HOME of "/" gives "/Library/Preferences" with no doubled slash.
    EXPECT_EQ(HomeDir(), c.expected);
    EXPECT_EQ(UserDataDir(), std::string(c.expected) + "/tolmera/pelwyn/data");
  }
}

TEST(HomeDirTest, FallsBackToTheAccountsHomeWhenHomeIsEmpty) {
  const passwd* user = getpwuid(getuid());
  // Asserted rather than expected because pw_dir is read below.
  ASSERT_NE(user, nullptr);
  // An empty HOME makes HomeDir use the passwd entry of the current user id instead.
  ScopedEnv home("HOME", "");
  EXPECT_EQ(HomeDir(), std::string(user->pw_dir) + "/Library/Preferences");
}

class ShadowedTextTest : public DisplayTest {};

// A text of odd width, so that centring has a half pixel to truncate.
std::string OddWidthText() {
  // Appends "i" until the width is odd. The 40-character cap ends the loop if it never becomes
  // odd, and the assertion in the test then catches that.
  std::string text = "Pelwyn";
  while (TextWidth(text) % 2 == 0 && text.size() < 40) text += "i";
  return text;
}

// Keeps only the "text" entries of a draw log, in drawing order.
std::vector<testing_hooks::DrawCall> Texts(const std::vector<testing_hooks::DrawCall>& log) {
  std::vector<testing_hooks::DrawCall> texts;
  for (const auto& call : log) {
    if (call.op == "text") texts.push_back(call);
  }
  return texts;
}

TEST_F(ShadowedTextTest, DrawsShadowHighlightAndTextAlignedAndRestoresWhite) {
  const std::string text = OddWidthText();
  const int width = TextWidth(text);
  ASSERT_EQ(width % 2, 1);
  // Each pair is an alignment and the amount it shifts x left. 0 is left-aligned, 1 is centred and
  // 2 is right-aligned, while 3 and -1 fall back to left. For centring, width / 2 truncates: a
  // width of 51 shifts by 25, so the shadow lands at 301 - 25 = 276.
  for (const auto& [align, offset] : {std::pair{0, 0}, {1, width / 2}, {2, width}, {3, 0}, {-1, 0}}) {
    // A non-default alpha is set so the check below can tell it was kept rather than reset.
    SetAlpha(0.4f);
    testing_hooks::StartDrawLog();
    DrawShadowedText(text, 300, 200, nullptr, align, 255, 0, 0);
    const auto texts = Texts(testing_hooks::TakeDrawLog());
    ASSERT_EQ(texts.size(), 3u);
    struct Expected {
      float x, y;
      int r, g, b;
    };
    // The copies come in this order. First is a black shadow one pixel down-right, then a grey
    // (100, 100, 100) highlight one pixel up-left, then the text itself in the requested colour at
    // the given point.
    const Expected expected[] = {{301.0f - offset, 201, 0, 0, 0},
                                 {299.0f - offset, 199, 100, 100, 100},
                                 {300.0f - offset, 200, 255, 0, 0}};
    for (size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(texts[i].text, text);
      EXPECT_FLOAT_EQ(texts[i].x, expected[i].x) << "align " << align << " copy " << i;
      EXPECT_FLOAT_EQ(texts[i].y, expected[i].y);
      EXPECT_EQ(std::tie(texts[i].red, texts[i].green, texts[i].blue),
                std::tie(expected[i].r, expected[i].g, expected[i].b));
      EXPECT_FLOAT_EQ(texts[i].alpha, 0.4f);  // the caller's alpha is kept
    }
    int r = 0, g = 0, b = 0;
    // After drawing, the current colour must be white again, whatever colour was requested.
    GetColor(r, g, b);
    EXPECT_EQ(std::tie(r, g, b), std::make_tuple(255, 255, 255));
  }
}

TEST_F(ShadowedTextTest, AGivenFontStaysCurrentAndNoneKeepsTheCurrentOne) {
  const ImageFont font = LoadImageFont(BundleDir() + "/gfx/fonts/comic.ttf", 20);
  ASSERT_TRUE(font) << "the bundle's font is missing";
  // The font is cleared first, so a current font afterwards can only have come from the call.
  SetImageFont(nullptr);
  DrawShadowedText("a", 0, 0, font, 0, 255, 255, 255);
  EXPECT_EQ(GetImageFont(), font);
  // Passing nullptr leaves the font chosen by the previous call in place.
  DrawShadowedText("a", 0, 0, nullptr, 0, 255, 255, 255);
  EXPECT_EQ(GetImageFont(), font);
}

}  // namespace
