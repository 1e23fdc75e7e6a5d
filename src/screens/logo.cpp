#include "screens/logo.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "app/globals.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/input.h"
#include "platform/system.h"
#include "shell/options.h"
#include "sound/sound_engine.h"

namespace {

const char* const kLetterPaths[] = {"gfx/logo/letter1.png", "gfx/logo/letter2.png", "gfx/logo/letter3.png",
                                    "gfx/logo/letter4.png", "gfx/logo/letter5.png"};
// Which of the five pictures each letter of the word shows.
constexpr int kLetterPicture[7] = {0, 1, 0, 2, 3, 4, 3};
constexpr int kLetterDX[7] = {20, 100, 180, 260, 380, 420, 500};

constexpr double kFullWidth = 529;  // of the frame, from x + 11 to the bar's right edge x + 540
constexpr double kBaseBarWidth = 260;
constexpr int kBarHeight = 100;
constexpr float kIntroEffectsVolume = 0.3f;

}  // namespace

TLogo::TLogo()
    : badgeImage(LoadImage("gfx/logo/czerw z cieniem.png", MASKEDIMAGE)),
      arcImage(LoadImage("gfx/logo/luk.png", MASKEDIMAGE)),
      frameImage(LoadImage("gfx/logo/biala ramka.png", MASKEDIMAGE)),
      sloganImage(LoadImage("gfx/logo/slogan.png", MASKEDIMAGE)),
      timer(CreateTimer(1000)) {
  Image pictures[5];
  for (int i = 0; i < 5; ++i) pictures[i] = LoadImage(kLetterPaths[i], MASKEDIMAGE);
  for (int k = 0; k < 7; ++k) {
    letters[k] = pictures[kLetterPicture[k]];
    letterX[k] = x + kLetterDX[k];
    letterY[k] = y + (k < 4 ? 30 : 15);
    landTime[k] = -1;
  }
}

int TLogo::Draw() {
  static constexpr int (TLogo::*kStages[])() = {&TLogo::stage0, &TLogo::Stage1, &TLogo::Stage2,
                                                &TLogo::Stage3, &TLogo::Stage4, &TLogo::Stage5,
                                                &TLogo::Stage6, &TLogo::Stage7};
  if (stage < 0 || stage > 7 || !(this->*kStages[stage])()) return 0;
  if (stage == 7) return 1;
  NextStage();
  if (stage == 1) {
    soundEngine->Update(kIntroEffectsVolume, musicVol);
    soundEngine->PlaySfx("intro");
  }
  return 0;
}

int TLogo::NextStage() {
  ++stage;
  ResetTimerTicks(timer);
  return 0;
}

int TLogo::Ticks() const { return TimerTicks(timer); }

// A blue bar with its right edge fixed at x + 540, reaching `width` to the left.
void TLogo::DrawBar(double width) const {
  SetColor(126, 145, 242);
  DrawRect(float(x + 540), float(y), float(-width), kBarHeight);
  SetColor(255, 255, 255);
}

void TLogo::DrawBase() const {
  DrawImage(badgeImage, x, y, 0);
  DrawBar(kBaseBarWidth);
  DrawImage(arcImage, x + 11, y, 0);
  DrawImage(frameImage, x + 11, y, 0);
}

void TLogo::DrawLettersAtRest(int count) const {
  for (int k = 0; k < count; ++k) DrawImage(letters[k], letterX[k], letterY[k], 0);
}

// A letter falls 10 pixels a tick until it passes its rest line, shows once below it, then
// makes two hops above the line and rests from the 109th tick after landing. 1 once at rest.
int TLogo::DropLetter(int k, double fallHeight, int t) {
  int top = letterY[k];
  int resting = 0;
  if (landTime[k] == -1) {
    top = int(fallHeight);
    if (top > letterY[k]) landTime[k] = 10 * t;
  } else {
    const int b = (10 * t - landTime[k]) / 3;
    resting = b > 360 ? 1 : 0;
    if (!resting) top -= std::abs(int(Sin(b) * (30 - b / 20.0)));
  }
  DrawImage(letters[k], letterX[k], top, 0);
  return resting;
}

int TLogo::stage0() { return Ticks() > 50 ? 1 : 0; }

int TLogo::Stage1() {
  SetBlend(ALPHABLEND);
  const double a = Ticks() / 30.0;
  SetAlpha(float(std::min(a, 1.0)));
  DrawImage(badgeImage, x, y, 0);
  return a > 1 ? 1 : 0;
}

int TLogo::Stage2() {
  SetBlend(ALPHABLEND);
  const double grown = std::pow(Ticks() / 4.0, 3);
  const double w = std::min(grown, kFullWidth);
  SetAlpha(1);
  DrawImage(badgeImage, x, y, 0);
  SetAlpha(float(w / kFullWidth));
  DrawBar(w);
  DrawImage(frameImage, x + 11, y, 0);
  return grown > kFullWidth ? 1 : 0;
}

// The covering bar shrinks toward its right edge and uncovers the arc from the left.
int TLogo::Stage3() {
  SetBlend(ALPHABLEND);
  const double uncovered = 200 * std::log(Ticks() / 6.0);  // minus infinity at tick 0
  const double r = std::clamp(uncovered, 0.0, kFullWidth);
  SetAlpha(1);
  DrawImage(badgeImage, x, y, 0);
  DrawBar(kBaseBarWidth);
  DrawImage(arcImage, x + 11, y, 0);
  DrawBar(kFullWidth - r);
  DrawImage(frameImage, x + 11, y, 0);
  return uncovered > kFullWidth ? 1 : 0;
}

int TLogo::Stage4() {
  SetBlend(ALPHABLEND);
  const int t = Ticks();
  SetAlpha(1);
  DrawBase();
  int resting = 0;
  for (int k = 0; k < 3; ++k) resting += DropLetter(k, -100 + 10.0 * t - 120 * std::pow(k, 1.5), t);
  return resting == 3 ? 1 : 0;
}

int TLogo::Stage5() {
  SetBlend(ALPHABLEND);
  const int t = Ticks();
  SetAlpha(1);
  DrawBase();
  DrawLettersAtRest(3);
  int resting = 0;
  for (int k = 6; k >= 3; --k)
    resting += DropLetter(k, -100 + (20.0 * t - 120 * std::pow(6 - k, 1.5)) / 2, t);
  return resting == 4 ? 1 : 0;
}

int TLogo::Stage6() {
  SetBlend(ALPHABLEND);
  const double a = Ticks() / 500.0;
  SetAlpha(1);
  DrawBase();
  DrawLettersAtRest(7);
  SetAlpha(float(std::min(a, 1.0)));
  DrawImage(sloganImage, x + 11, y + 110, 0);
  return a > 1 ? 1 : 0;
}

int TLogo::Stage7() {
  SetBlend(ALPHABLEND);
  SetAlpha(1);
  DrawBase();
  DrawLettersAtRest(7);
  DrawImage(sloganImage, x + 11, y + 110, 0);
  return Ticks() > 20 ? 1 : 0;
}

int Logo() {
  const auto logo = std::make_shared<TLogo>();
  ResetTimerTicks(logo->timer);
  SetClsColor(180, 200, 220);
  for (;;) {
    Cls();
    // The frame that ends the intro is drawn but never shown.
    if (logo->Draw()) return 0;
    if (KeyHit(KEY_SPACE)) return 0;
    if (KeyHit(KEY_RETURN)) return 0;
    Flip(1);
  }
}
