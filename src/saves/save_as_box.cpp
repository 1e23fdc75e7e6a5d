/*
 * Draws the name box and takes one typed character for it per Check call. Letters lengthen the
 * name and Backspace shortens it. Return or the OK button ends the box, but only once the name is
 * not empty.
 */
#include "saves/save_as_box.h"

#include "app/globals.h"
#include "menus/dialogs.h"
#include "platform/draw.h"
#include "platform/input.h"

namespace {

constexpr std::size_t kMaxTypedLength = 15;
constexpr int kShadowOffset = 3;
constexpr int kMarkGap = 2;

bool IsLetter(int c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

}  // namespace

TSaveAsBox::TSaveAsBox() {
  okBar.addSubMenu(490, 300, 68, 65, "gfx/buttons/ok.png", 1, 0);
  font = LoadImageFont("gfx/fonts/comic.ttf", 42, SMOOTHFONT);
  textCentreX = 512;
  textY = 220;
}

void TSaveAsBox::Open() { FlushKeys(); }

int TSaveAsBox::Draw() {
  SetImageFont(font);
  DrawImage(dialogList->panelImage, 228, 178, 0);
  const int w = TextWidth(name);
  const int tx = textCentreX - w / 2;
  const auto text = [&](const std::string& s, int x, int y) {
    DrawText(s, static_cast<float>(x), static_cast<float>(y));
  };
  SetColor(0, 0, 0);
  // Two black copies, offset three pixels down-right and up-left, shadow the white text; the "_"
  // mark gets the same two shadows.
  text(name, tx + kShadowOffset, textY + kShadowOffset);
  text(name, tx - kShadowOffset, textY - kShadowOffset);
  text("_", tx + kShadowOffset + w + kMarkGap, textY + kShadowOffset);
  text("_", tx - kShadowOffset + w + kMarkGap, textY - kShadowOffset);
  SetColor(255, 255, 255);
  text(name, tx, textY);
  text("_", tx + w + kMarkGap, textY);
  okBar.Draw();
  return 0;
}

int TSaveAsBox::Check() {
  int c = GetChar();
  if (okBar.Check() != 0) c = KEY_RETURN;
  // With an empty name, Return and OK are ignored, so the box stays open until at least one letter
  // is typed.
  if (c == KEY_RETURN) return name.empty() ? 1 : 0;
  if (c == KEY_BACKSPACE) {
    if (!name.empty()) name.pop_back();
    return 1;
  }
  if (IsLetter(c) && name.size() < kMaxTypedLength) name += static_cast<char>(c);
  return 1;
}
