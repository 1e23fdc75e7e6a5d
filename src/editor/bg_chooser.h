// The background chooser's state for one visit (TBgManager::Run): the start screen's backdrop,
// a framed preview of one scene at three quarters of its size, and a bar of next, prev, load
// and cancel. A change of scene runs behind a light cover that rises (paced by a 50 Hz timer),
// switches the scene and falls away.
#pragma once

#include "menus/menu.h"
#include "platform/image.h"
#include "platform/timer.h"

class TBgManager;

class TBgChooser {
 public:
  static constexpr int kRunning = -1;

  float fade = 0;     // the preview's, frame's and pointer's fade-in alpha
  float veil = 0;     // the cover's alpha during a change
  int index = 0;      // the previewed scene's place among the registered ones
  int forward = 1;    // the pending change goes to the next scene
  int fadingOut = 0;  // the cover rises over the old scene
  int fadingIn = 0;   // the cover falls away from the new scene
  Timer timer;
  Image chooserFrame;
  TMainMenu bar;

  // Sets alpha blending and makes the first registered scene current.
  explicit TBgChooser(TBgManager& manager);
  // One frame: input, cover, drawing, flip, close request. 1 chosen, 0 cancelled, else kRunning.
  int Frame();

 private:
  TBgManager& manager_;

  bool Changing() const;
  void StartChange(int towardsNext);
  void StepCover();
  void SwitchWhenCovered();
  void Draw();
};
