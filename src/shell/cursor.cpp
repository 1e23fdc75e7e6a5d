/*
 * Loads the masked pointer picture once at construction, then draws it at the mouse position on
 * each Draw call.
 */
#include "shell/cursor.h"

#include "platform/draw.h"
#include "platform/input.h"
#include "platform/system.h"

TCursor::TCursor() {
  image = LoadImage("gfx/coursors/kursorMain.png", MASKEDIMAGE);
  if (!image) {
    Notify("Nie mozna zaladowac kursora");
    return;
  }
  SetImageHandle(image, 22, 8);
}

int TCursor::Draw() {
  DrawImage(image, MouseX(), MouseY(), 0);
  return 0;
}
