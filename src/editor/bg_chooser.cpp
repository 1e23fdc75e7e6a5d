/*
 * Runs the background chooser frame by frame; TBgManager::Run loops on Frame until it gives 1 or
 * 0. Each Frame reads the bar and keys, advances the cover, then draws and flips. A change raises
 * veil to at least 1 and loads the neighbouring scene with wrap-around. It then lowers veil to 0,
 * after which input may start another change.
 */
#include "editor/bg_chooser.h"

#include "app/globals.h"
#include "editor/background.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/input.h"
#include "platform/system.h"
#include "screens/start_screen.h"
#include "shell/cursor.h"
#include "sound/sound_engine.h"

namespace {

// Bar results.
constexpr int kNext = 1;
constexpr int kPrev = 2;
constexpr int kLoad = 3;
constexpr int kCancel = 4;

}  // namespace

TBgChooser::TBgChooser(TBgManager& manager) : manager_(manager) {
  SetBlend(ALPHABLEND);
  // 50 ticks per second; the tick count drives how fast the veil moves.
  timer = CreateTimer(50);
  chooserFrame = LoadImage("gfx/frames/bgManager.png", MASKEDIMAGE);
  bar.addSubMenu(660, 685, 140, 48, "gfx/buttons/next.png", kNext, 0);
  bar.addSubMenu(205, 685, 134, 48, "gfx/buttons/prev.png", kPrev, 0);
  bar.addSubMenu(535, 685, 65, 47, "gfx/buttons/load.png", kLoad, 0);
  bar.addSubMenu(390, 685, 100, 47, "gfx/buttons/cancelMale.png", kCancel, 0);
  // index starts at 0, so the first scene is made current to match what is previewed.
  if (!manager_.backgrounds.empty()) manager_.LoadBackground(manager_.backgrounds.front()->name);
}

int TBgChooser::Frame() {
  // fade climbs 0.1 per frame, reaching full opacity after about ten frames.
  if (fade < 1) fade += 0.1f;
  StepCover();
  const int r = bar.Check();
  // A press that no button took is dropped, so dragging it onto a button clicks nothing.
  if (r == 0 && MouseDown(1)) FlushMouse();
  // Load and Space or Return are tested before Cancel and Escape, so a frame with both chooses.
  if (KeyHit(KEY_SPACE) || KeyHit(KEY_RETURN) || r == kLoad) return 1;
  if (KeyHit(KEY_ESCAPE) || r == kCancel) return 0;
  // Right and Left are asked in every frame that gets here, so a press during a change is used up.
  if ((KeyHit(KEY_RIGHT) || r == kNext) && !Changing()) StartChange(1);
  if ((KeyHit(KEY_LEFT) || r == kPrev) && !Changing()) StartChange(0);
  SwitchWhenCovered();
  Draw();
  Flip(1);
  if (AppTerminate()) End();
  return kRunning;
}

bool TBgChooser::Changing() const { return fadingIn != 0 || fadingOut != 0; }

void TBgChooser::StartChange(int towardsNext) {
  soundEngine->PlaySfx("thumb");
  ResetTimerTicks(timer);
  fadingOut = 1;
  forward = towardsNext;
}

// The step grows with the ticks since the phase began, so each phase speeds up.
void TBgChooser::StepCover() {
  // Worked example: 10 ticks into a phase the step is 0.1 and 20 ticks in it is 0.2, so veil grows
  // by the running total each frame.
  const float step = static_cast<float>(TimerTicks(timer)) / 100.0f;
  if (fadingOut != 0) veil += step;
  if (fadingIn != 0) veil -= step;
}

void TBgChooser::SwitchWhenCovered() {
  if (fadingOut != 0 && veil >= 1 && manager_.count > 0) {
    index += forward != 0 ? 1 : -1;
    // With 4 scenes, next from index 3 gives 4 and wraps to 0; previous from 0 gives -1 and wraps
    // to 3.
    if (index >= manager_.count) index = 0;
    if (index < 0) index = manager_.count - 1;
    manager_.LoadBackground(manager_.backgrounds[static_cast<std::size_t>(index)]->name);
    veil = 1;
    // The tick count restarts so the falling phase also begins slowly.
    ResetTimerTicks(timer);
    fadingOut = 0;
    fadingIn = 1;
  }
  if (fadingIn != 0 && veil <= 0) {
    veil = 0;
    fadingIn = 0;
  }
}

void TBgChooser::Draw() {
  Cls();
  SetAlpha(1);
  SetScale(1, 1);
  // The start screen's picture is drawn first as the chooser's backdrop.
  sScreen->Rysuj(1);
  bar.Draw();
  SetAlpha(fade);
  SetScale(0.75f, 0.75f);
  // The preview and the cover rectangle share the origin 128,80, so the cover lies over the
  // preview.
  DrawImage(manager_.image, 128, 80, 0);
  SetScale(1, 1);
  if (Changing()) {
    SetColor(189, 202, 212);
    SetAlpha(veil);
    DrawRect(128, 80, 768, 576);
    SetAlpha(fade);
    SetColor(255, 255, 255);
  }
  SetScale(1.04f, 1.03f);
  DrawImage(chooserFrame, 111, 77, 0);
  SetScale(1, 1);
  cursor->Draw();
}

int TBgManager::Run() {
  TBgChooser chooser(*this);
  int result = TBgChooser::kRunning;
  while (result == TBgChooser::kRunning) result = chooser.Frame();
  return result;
}
