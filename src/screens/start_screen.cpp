/*
 * Runs the start menu and draws the backdrop that the options and credits screens reuse through
 * Rysuj(1). Rysuj draws a stretched sky, the clouds (moved on every draw) and a background. Unless
 * only the backdrop is asked for, it then draws a frame, the title and six buttons. Each Frame
 * reads Up and Down and lets the mouse or the keyboard cursor choose the selected button. On a
 * click, Space or Return it returns that button's id, and Run repeats frames until one is nonzero.
 */
#include "screens/start_screen.h"

#include "app/globals.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/input.h"
#include "platform/system.h"
#include "shell/cursor.h"
#include "sound/sound_engine.h"

namespace {

const std::string PathBmpSSBackground = "gfx/startscreen/background.png";
const std::string PathBmpSSSky = "gfx/startscreen/niebo.jpg";
const std::string PathBmpSSFrame = "gfx/startscreen/podklad.png";
const std::string PathBmpCloud1 = "gfx/startscreen/chmurka1.png";
const std::string PathBmpCloud2 = "gfx/startscreen/chmurka2.png";
const std::string PathBmpCloud3 = "gfx/startscreen/chmurka3.png";
const std::string PathBmpSSBtNew = "gfx/startscreen/newgarden.png";
const std::string PathBmpSSBtNew2 = "gfx/startscreen/newgarden2.png";
const std::string PathBmpSSBtMyGardens = "gfx/startscreen/mygardens.png";
const std::string PathBmpSSBtMyGardens2 = "gfx/startscreen/mygardens2.png";
const std::string PathBmpSSBtOptions = "gfx/startscreen/options.png";
const std::string PathBmpSSBtOptions2 = "gfx/startscreen/options2.png";
const std::string PathBmpSSBtExit = "gfx/startscreen/exit.png";
const std::string PathBmpSSBtExit2 = "gfx/startscreen/exit2.png";

struct CloudPlace {
  Image TStartScreen::*image;
  // delay is the least milliseconds between steps of 0.1 pixel. At 60 frames a second, 4 steps
  // every frame and 40 every third frame, so the lower rows drift slower.
  int delay, cx, cy;
};
// Later clouds are drawn over earlier ones.
const CloudPlace kClouds[] = {
    {&TStartScreen::cloudImage1, 4, 70, 55},    {&TStartScreen::cloudImage1, 4, 512, 75},
    {&TStartScreen::cloudImage1, 4, 953, 65},   {&TStartScreen::cloudImage2, 20, 0, 130},
    {&TStartScreen::cloudImage2, 20, 341, 140}, {&TStartScreen::cloudImage2, 20, 682, 135},
    {&TStartScreen::cloudImage3, 40, 170, 180}, {&TStartScreen::cloudImage3, 40, 512, 190},
    {&TStartScreen::cloudImage3, 40, 853, 185},
};

struct ButtonPlace {
  // ids run 1 to 6 in insertion order: Run returns the picked one, and the keyboard cursor wraps
  // over 1 to the button count.
  int id, y;
  std::string path, pathSelected;
};
// All centred at x 500 (the title is at 512: the column sits a little left of it).
const ButtonPlace kButtons[] = {
    {1, 245, PathBmpSSBtNew, PathBmpSSBtNew2},
    {2, 333, PathBmpSSBtMyGardens, PathBmpSSBtMyGardens2},
    {3, 424, PathBmpSSBtOptions, PathBmpSSBtOptions2},
    {4, 501, "gfx/startscreen/moreGames.png", "gfx/startscreen/moreGames2.png"},
    {5, 576, "gfx/startscreen/credits.png", "gfx/startscreen/credits2.png"},
    {6, 654, PathBmpSSBtExit, PathBmpSSBtExit2},
};

}  // namespace

std::shared_ptr<TPrzycisk> TPrzycisk::Konstruktor(const std::string& path, const std::string& pathSelected,
                                                  int x, int y, int id) {
  auto button = std::make_shared<TPrzycisk>();
  button->x = x;
  button->y = y;
  button->id = id;
  button->image = LoadImage(path, MASKEDIMAGE);
  button->imageSelected = LoadImage(pathSelected, MASKEDIMAGE);
  button->selected = 0;
  MidHandleImage(button->image);
  MidHandleImage(button->imageSelected);
  return button;
}

int TPrzycisk::SprawdzZaznaczenieMyszka() {
  const int w = ImageWidth(image) / 2;
  const int h = ImageHeight(image) / 2;
  const int mx = MouseX();
  const int my = MouseY();
  // The box is the unselected picture's, open on all sides and 5 pixels short at the top. For
  // example, a 200 by 60 picture at (500, 245) is hit for x 401 to 599 and y 221 to 274.
  if (x - w < mx && mx < x + w && y - h + 5 < my && my < y + h) {
    // The sound plays only on the frame the pointer enters.
    if (!selected) soundEngine->PlaySfx("przycisk");
    selected = 1;
  } else {
    selected = 0;
  }
  return selected;
}

int TPrzycisk::SprawdzZaznaczenieKursorem(int pos) {
  selected = pos == id ? 1 : 0;
  return 0;
}

int TPrzycisk::Rysuj() {
  DrawImage(selected ? imageSelected : image, x, y, 0);
  return 0;
}

TStartScreen::TStartScreen() : clouds(std::make_shared<TChmurki>()) {
  backgroundImage = LoadImage(PathBmpSSBackground, -1);
  skyImage = LoadImage(PathBmpSSSky, MASKEDIMAGE);
  frameImage = LoadImage(PathBmpSSFrame, MASKEDIMAGE);
  titleImage = LoadImage("gfx/startscreen/pelwynTheVerdalon.png", 7);
  cloudImage1 = LoadImage(PathBmpCloud1, 7);
  cloudImage2 = LoadImage(PathBmpCloud2, 7);
  cloudImage3 = LoadImage(PathBmpCloud3, 7);
  MidHandleImage(titleImage);
  // Each cloud takes its picture through the member pointer as loaded above, so the loads must
  // come first.
  for (const auto& cloud : kClouds) clouds->DodajChmurke(this->*cloud.image, cloud.delay, cloud.cx, cloud.cy);
  for (const auto& button : kButtons) {
    buttons.push_back(TPrzycisk::Konstruktor(button.path, button.pathSelected, 500, button.y, button.id));
  }
}

int TStartScreen::Rysuj(int backdropOnly) {
  SetBlend(ALPHABLEND);
  // The screen fades in by 0.1 alpha per draw, also during backdrop-only draws.
  if (alpha < 1) alpha += 0.1f;
  SetAlpha(alpha);
  SetScale(2.0f, 1.5f);
  DrawImage(skyImage, 0, 0, 0);
  SetScale(1, 1);
  clouds->Przesun();
  clouds->Rysuj();
  DrawImage(backgroundImage, 0, 0, 0);
  if (backdropOnly) return 0;
  SetScale(1.0f, 1.35f);
  DrawImage(frameImage, 314, 145, 0);
  SetScale(1, 1);
  DrawImage(titleImage, 512, 130, 0);
  for (const auto& button : buttons) button->Rysuj();
  cursor->Draw();
  return 0;
}

int TStartScreen::PrzesunKursor(int up) {
  soundEngine->PlaySfx("przycisk");
  const int count = int(buttons.size());
  if (up) {
    // From 0 (mouse mode), Up gives the last button and Down the first; both ends wrap.
    kursor = kursor > 1 ? kursor - 1 : count;
  } else {
    kursor = kursor < count ? kursor + 1 : 1;
  }
  return 0;
}

int TStartScreen::SprawdzPrzyciski() {
  for (const auto& button : buttons) {
    // A pointer over any button drops the keyboard cursor, and every button is still tested, so
    // each one's selected is updated.
    if (button->SprawdzZaznaczenieMyszka()) kursor = 0;
  }
  // Otherwise the keyboard cursor overrides the mouse tests and selects only the button with its
  // id.
  if (kursor) {
    for (const auto& button : buttons) button->SprawdzZaznaczenieKursorem(kursor);
  }
  return 0;
}

int TStartScreen::Frame() {
  int result = 0;
  if (KeyHit(KEY_DOWN)) PrzesunKursor(0);
  if (KeyHit(KEY_UP)) PrzesunKursor(1);
  SprawdzPrzyciski();
  // A frame asks the keys only while nothing before them was pressed, so a later key's press
  // stays pending for the next frame.
  if (MouseHit(1) || KeyHit(KEY_SPACE) || KeyHit(KEY_RETURN)) {
    for (const auto& button : buttons) {
      // If several are selected, the last in the list wins; with none selected, the frame returns
      // 0.
      if (button->selected) result = button->id;
    }
  }
  Cls();
  // The frame that picks a button is still drawn and shown before it returns.
  Rysuj(0);
  Flip(-1);
  if (AppTerminate()) End();
  return result;
}

int TStartScreen::Run() {
  int result = 0;
  while (result == 0) result = Frame();
  return result;
}
