#include "shell/loader.h"

#include "platform/display.h"
#include "platform/draw.h"

TLoader::TLoader() {
  image = LoadImage("gfx/loader/loading.png", -1);
  font = LoadImageFont("gfx/fonts/comic.ttf", 14, SMOOTHFONT);
}

int TLoader::rysuj() {
  SetAlpha(1);
  SetClsColor(180, 200, 220);
  Cls();
  SetBlend(ALPHABLEND);
  DrawImage(image, 384, 302, 0);
  SetColor(255, 255, 255);
  SetImageFont(font);
  DrawText(PELWYN_MAKER_CAPTION, 452, 459);
  SetAlpha(0.6f);
  // Unclamped and fractional: the bar is exactly full after the last of the `steps` steps.
  DrawRect(425, 416, float(184.0 * progress / steps), 17);
  SetAlpha(1);
  return 0;
}

int TLoader::add() {
  ++progress;
  return 0;
}

int TLoader::Update() {
  add();
  rysuj();
  Flip(-1);
  return 0;
}
