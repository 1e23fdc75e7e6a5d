// One visit of the saves browser (TSavesManager::Run): the grid of saved gardens on a panel
// over the start screen's backdrop, gliding a row at a time, with the buttons up, down, load,
// cancel and view. Set up by the constructor, then one Frame() per screen frame until it
// reports the visit over; Leave() then tidies up and gives what Run returns.
#pragma once

#include <string>

#include "menus/menu.h"
#include "platform/image.h"
#include "platform/timer.h"

class TSavesManager;

class SavesBrowser {
 public:
  // Button ids of the bar.
  static constexpr int kUp = 1;
  static constexpr int kDown = 2;
  static constexpr int kLoad = 3;
  static constexpr int kCancel = 4;
  static constexpr int kView = 5;

  float fade = 0;         // alpha of the panel and the grid
  int scrollY = 0;        // pixel offset of the grid, moving toward the row pitch times scrollRow
  int scrollingDown = 0;  // at most one of the two is 1; both 0 while the grid stands still
  int scrollingUp = 0;
  Timer scrollTimer;  // 10 Hz; its tick count since the scroll started is the glide's step
  TMainMenu bar;
  Image panelImg;
  Image frameImg;     // around an unselected thumbnail
  Image selFrameImg;  // around the selected one
  std::string result;

  // Flushes the input, makes the bar and reads the folder (see TSavesManager::Load).
  SavesBrowser(TSavesManager& manager, const std::string& folder);

  // Input, scrolling, fade-in, drawing and the flip; a close request ends the program.
  // 1 once the visit is over (load, view then load, cancel or Escape), else 0.
  int Frame();
  // Unselects, empties the list and flushes the input; returns result.
  std::string Leave();

 private:
  TSavesManager& manager_;

  // Chooses the selected garden: its file becomes the result and its title loadedTitle.
  void Choose();
  void Scroll();
  void Draw();
};
