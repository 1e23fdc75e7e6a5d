/*
 * Finds the user's preferences and data folders, splits text at a separator, draws shadowed text
 * and hands addresses to the browser.
 */
#include "shell/utils.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/display.h"
#include "platform/draw.h"
#include "platform/system.h"

namespace {

// HOME wins when set and non-empty; otherwise the password database entry of the real user id is
// used.
std::string HomeFolder() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (const passwd* user = getpwuid(getuid()); user && user->pw_dir) return user->pw_dir;
  return "";
}

}  // namespace

std::string HomeDir() {
  std::string home = HomeFolder();
  if (home.empty()) return "";
  // A home of "/" or with a trailing slash must not give "//Library".
  while (!home.empty() && home.back() == '/') home.pop_back();
  return home + "/Library/Preferences";
}

// With no home folder found this gives "/tolmera/pelwyn/data".
std::string UserDataDir() { return HomeDir() + "/tolmera/pelwyn/data"; }

std::string FirstString(const std::string& text, const std::string& sep) {
  if (sep.size() != 1) return text;
  // Splitting "soundVol=50" at "=" gives "soundVol"; with no "=" find yields npos and substr keeps
  // the whole text.
  return text.substr(0, text.find(sep[0]));
}

std::string SecondString(const std::string& text, const std::string& sep) {
  if (sep.size() != 1) return "";
  const auto at = text.find(sep[0]);
  return at == std::string::npos ? "" : text.substr(at + 1);
}

int DrawShadowedText(const std::string& text, int x, int y, const ImageFont& font, int align, int r, int g,
                     int b) {
  if (font) SetImageFont(font);
  int offset = 0;
  // The font is set first so TextWidth measures in the font the text is drawn with.
  if (align == 1) offset = TextWidth(text) / 2;
  if (align == 2) offset = TextWidth(text);
  SetColor(0, 0, 0);
  DrawText(text, x + 1 - offset, y + 1);
  SetColor(100, 100, 100);
  DrawText(text, x - 1 - offset, y - 1);
  SetColor(r, g, b);
  DrawText(text, x - offset, y);
  SetColor(255, 255, 255);
  return 0;
}

int _OpenURL(const std::string& url) {
  EndGraphics();
  Graphics(1024, 768, 0, 60, 0);
  OpenURL(url);
  return 0;
}
