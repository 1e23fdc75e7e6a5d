// The background chooser: the start screen's backdrop, a framed preview of one scene at three
// quarters of its size, and a bar of next, prev, load and cancel. A change of scene runs behind
// a light cover that rises (paced by a 50 Hz timer), switches the scene and falls away.
#include <memory>

#include "app/globals.h"
#include "editor/background.h"
#include "menus/menu.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/input.h"
#include "platform/system.h"
#include "platform/timer.h"
#include "screens/start_screen.h"
#include "shell/cursor.h"
#include "sound/sound_engine.h"

namespace {

// Bar results.
constexpr int kNext = 1;
constexpr int kPrev = 2;
constexpr int kLoad = 3;
constexpr int kCancel = 4;

struct Chooser {
  float fade = 0;
  float veil = 0;
  int index = 0;
  int forward = 1;
  int fadingOut = 0;
  int fadingIn = 0;
  Timer timer = CreateTimer(50);
  Image chooserFrame = LoadImage("gfx/frames/bgManager.png", MASKEDIMAGE);
  TMainMenu bar;

  Chooser() {
    bar.addSubMenu(660, 685, 140, 48, "gfx/buttons/next.png", kNext, 0);
    bar.addSubMenu(205, 685, 134, 48, "gfx/buttons/prev.png", kPrev, 0);
    bar.addSubMenu(535, 685, 65, 47, "gfx/buttons/load.png", kLoad, 0);
    bar.addSubMenu(390, 685, 100, 47, "gfx/buttons/cancelMale.png", kCancel, 0);
  }

  bool Changing() const { return fadingIn != 0 || fadingOut != 0; }

  void StartChange(int towardsNext) {
    soundEngine->PlaySfx("thumb");
    ResetTimerTicks(timer);
    fadingOut = 1;
    forward = towardsNext;
  }

  // The step grows with the ticks since the phase began, so each phase speeds up.
  void StepCover() {
    const float step = static_cast<float>(TimerTicks(timer)) / 100.0f;
    if (fadingOut != 0) veil += step;
    if (fadingIn != 0) veil -= step;
  }

  void SwitchWhenCovered(TBgManager& manager) {
    if (fadingOut != 0 && veil >= 1) {
      index += forward != 0 ? 1 : -1;
      if (index >= manager.count) index = 0;
      if (index < 0) index = manager.count - 1;
      manager.LoadBackground(manager.backgrounds[static_cast<std::size_t>(index)]->name);
      veil = 1;
      ResetTimerTicks(timer);
      fadingOut = 0;
      fadingIn = 1;
    }
    if (fadingIn != 0 && veil <= 0) {
      veil = 0;
      fadingIn = 0;
    }
  }

  void Draw(const TBgManager& manager) {
    Cls();
    SetAlpha(1);
    SetScale(1, 1);
    sScreen->Rysuj(1);
    bar.Draw();
    SetAlpha(fade);
    SetScale(0.75f, 0.75f);
    DrawImage(manager.image, 128, 80, 0);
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
};

}  // namespace

int TBgManager::Run() {
  SetBlend(ALPHABLEND);
  Chooser chooser;
  if (!backgrounds.empty()) LoadBackground(backgrounds.front()->name);
  for (;;) {
    if (chooser.fade < 1) chooser.fade += 0.1f;
    chooser.StepCover();
    const int r = chooser.bar.Check();
    // A press that no button took is dropped, so dragging it onto a button clicks nothing.
    if (r == 0 && MouseDown(1)) FlushMouse();
    if (KeyHit(KEY_SPACE) || KeyHit(KEY_RETURN) || r == kLoad) return 1;
    if (KeyHit(KEY_ESCAPE) || r == kCancel) return 0;
    // Right and Left are asked in every frame, so a press during a change is used up.
    if ((KeyHit(KEY_RIGHT) || r == kNext) && !chooser.Changing()) chooser.StartChange(1);
    if ((KeyHit(KEY_LEFT) || r == kPrev) && !chooser.Changing()) chooser.StartChange(0);
    if (!backgrounds.empty()) chooser.SwitchWhenCovered(*this);
    chooser.Draw(*this);
    Flip(1);
    if (AppTerminate()) End();
  }
}
