// The garden preview (TSavesManager::StartGallery): the selected garden full screen in its
// scene, read into the one garden, with buttons to step to the next or previous saved garden,
// load the one shown or go back. The arrow keys step once per press (and at the keyboard's
// repeat rate while held); Return and Escape act while held. Set up by the constructor, then
// one Frame() per screen frame until it reports leaving; Leave() then empties the garden and
// gives what StartGallery returns.
#pragma once

#include "menus/menu.h"

class TSavesManager;

class GardenPreview {
 public:
  // Button ids of the bar.
  static constexpr int kNext = 1;
  static constexpr int kPrevious = 2;
  static constexpr int kLoad = 3;
  static constexpr int kBack = 4;

  TMainMenu bar;
  int result = 0;  // 1 when the user loads

  // Reads the selected garden (there must be one) and makes the bar.
  explicit GardenPreview(TSavesManager& manager);

  // Back, next, previous and load, then drawing and the flip; a close request ends the
  // program. 1 once the preview is over, else 0.
  int Frame();
  // Empties the garden and flushes the input; returns result.
  int Leave();

 private:
  TSavesManager& manager_;

  // Steps the selection by one garden either way, wrapping round, and reads it.
  void Step(int by);
  void ReadSelected();
};
