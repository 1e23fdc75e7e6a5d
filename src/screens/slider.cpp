/*
 * Draws the options screen's sliders and switch and tests the mouse against their pictures. Each
 * control loads its mid-handled pictures when built and Konstruktor sets its place. The options
 * panel sets position and on, and calls the hit tests each frame.
 */
#include "screens/slider.h"

#include <algorithm>

#include "platform/collision.h"
#include "platform/draw.h"
#include "platform/input.h"

namespace {

const std::string PathBmpPlus = "gfx/options/plus.png";
const std::string PathBmpMinus = "gfx/options/minus.png";
const std::string PathBmpPoints = "gfx/options/zakres.png";
const std::string PathBmpPointer = "gfx/options/wskaznik.png";
const std::string PathBmpOn = "gfx/options/on.png";
const std::string PathBmpOff = "gfx/options/off.png";
const std::string PathBmpSlash = "gfx/options/slash.png";

// Lit slider buttons grow by a fifth, and the switch's active side by 0.3.
constexpr float kLitScale = 1.2f;
constexpr float kActiveScale = 1.3f;

Image LoadMidHandled(const std::string& path, int flags) {
  Image image = LoadImage(path, flags);
  MidHandleImage(image);
  return image;
}

// Drawn at the given scale about its centre; the scale is 1 afterwards.
void DrawScaled(const Image& image, float x, float y, float scale) {
  SetScale(scale, scale);
  DrawImage(image, x, y, 0);
  SetScale(1, 1);
}

// The knob's centre runs from x - 50 to x + 50 over the range; a position outside it (from an
// options file) is placed in double, so that no sum overflows.
float KnobX(const TPrzesowak& slider) { return float(double(slider.x) + slider.position - 50); }

}  // namespace

int PointerTouches(const Image& image, float x, float y, int size) {
  // Resetting first keeps pictures written by earlier tests out of this one.
  ResetCollisions(0);
  CollideImage(image, x, y, 0, 0, 1);
  return CollideRect(float(MouseX()), float(MouseY()), float(size), float(size), 1, 0) ? 1 : 0;
}

TPrzesowak::TPrzesowak()
    : plusImage(LoadMidHandled(PathBmpPlus, MASKEDIMAGE | FILTEREDIMAGE)),
      minusImage(LoadMidHandled(PathBmpMinus, MASKEDIMAGE | FILTEREDIMAGE | MIPMAPPEDIMAGE)),
      trackImage(LoadMidHandled(PathBmpPoints, MASKEDIMAGE | FILTEREDIMAGE)),
      knobImage(LoadMidHandled(PathBmpPointer, MASKEDIMAGE | FILTEREDIMAGE)) {}

// position stays 0 until the caller sets it; Options sets it from the stored volume.
std::shared_ptr<TPrzesowak> TPrzesowak::Konstruktor(int x, int y) {
  auto slider = std::make_shared<TPrzesowak>();
  slider->x = x;
  slider->y = y;
  return slider;
}

int TPrzesowak::Rysuj() {
  DrawImage(trackImage, x, y + 5, 0);
  DrawScaled(plusImage, x + 64, y, plusLit ? kLitScale : 1);
  DrawScaled(minusImage, x - 64, y, minusLit ? kLitScale : 1);
  // The knob sits 7 pixels above the button line and the track 5 below it.
  DrawImage(knobImage, KnobX(*this), y - 7, 0);
  return 0;
}

int TPrzesowak::SprawdzStanSuwaka() { return PointerTouches(knobImage, KnobX(*this), y - 7, 10); }

// The buttons are tested with the picture's top-left corner where its drawn centre is: half a
// picture right of and below the place where it shows.
int TPrzesowak::SprawdzStanPlusa() {
  // For example, a 40 by 30 plus picture on a slider at (675, 255) shows centred at (739, 255) but
  // is tested centred at (759, 270). The buttons use a 20-pixel square, and the knob and switch
  // use 10.
  return PointerTouches(plusImage, x + 64 + ImageWidth(plusImage) / 2, y + ImageHeight(plusImage) / 2, 20);
}

int TPrzesowak::SprawdzStanMinusa() {
  return PointerTouches(minusImage, x - 64 + ImageWidth(minusImage) / 2, y + ImageHeight(minusImage) / 2, 20);
}

int TPrzesowak::ZmienPozycje(int up) {
  if (up && position < 100) ++position;
  // A position of 150 from an options file is not pulled in by one step: up leaves it, and down
  // gives 149.
  if (!up && position > 0) --position;
  return 0;
}

int TPrzesowak::ZmienPozycjeDoKursora() {
  // For example, with x 675 a pointer at 640 gives 15, and one at 800 gives 175, clamped to 100.
  position = std::clamp(MouseX() - x + 50, 0, 100);
  return 0;
}

int TPrzesowak::Reset() {
  plusLit = 0;
  minusLit = 0;
  return 0;
}

TOnOff::TOnOff()
    : onImage(LoadMidHandled(PathBmpOn, MASKEDIMAGE | FILTEREDIMAGE)),
      offImage(LoadMidHandled(PathBmpOff, MASKEDIMAGE | FILTEREDIMAGE)),
      slashImage(LoadMidHandled(PathBmpSlash, MASKEDIMAGE | FILTEREDIMAGE)) {}

std::shared_ptr<TOnOff> TOnOff::Konstruktor(int x, int y) {
  auto onOff = std::make_shared<TOnOff>();
  onOff->x = x;
  onOff->y = y;
  onOff->on = 0;
  return onOff;
}

int TOnOff::Rysuj() {
  DrawImage(slashImage, x, y, 0);
  DrawScaled(onImage, x - 40, y, on ? kActiveScale : 1);
  DrawScaled(offImage, x + 45, y + 5, on ? 1 : kActiveScale);
  return 0;
}

// The switch sides are tested where they are drawn, unlike the slider buttons.
int TOnOff::SprawdzStanOn() { return PointerTouches(onImage, x - 40, y, 10); }

int TOnOff::SprawdzStanOff() { return PointerTouches(offImage, x + 45, y + 5, 10); }
