// The options screen: effects volume, music volume and full screen on a panel over the start
// screen's backdrop, by mouse or keyboard. The options items by keyboard order: 1 effects
// volume, 2 music volume, 3 full screen, 4 OK. Positions are canvas pixels.
#pragma once

#include <array>
#include <memory>

#include "platform/image.h"
#include "screens/slider.h"

// The panel of one visit.
class TOpcje {
 public:
  std::array<Image, 4> labels;  // the items' pictures, mid-handled
  Image frameImage;             // drawn from its top-left corner
  std::shared_ptr<TPrzesowak> sfxSlider;
  std::shared_ptr<TPrzesowak> musicSlider;
  std::shared_ptr<TOnOff> fullScreenSwitch;
  int kursor = 0;        // the item 1 to 4 the keyboard cursor is on; 0 before the first Up or Down
  int keyboardMode = 0;  // 1 while the keyboard cursor marks its item and Left, Right, Enter, Space act
  std::array<int, 4> highlight{};  // per item: drawn grey this frame
  int done = 0;                    // leave after this frame
  int x = 300;                     // panel origin
  int y = 200;

  // Loads the pictures and places the sliders and the switch from the origin.
  TOpcje();

  int Rysuj();
  // One frame's input: mouse, then Up and Down, then the marks, then the keys on the cursor's item.
  int SprawdzStan();
  int PrzesunKursor(int down);
  // Marks item index 0 to 2; with a slider, lights its plus or minus button.
  int ZaznaczPrzesowak(int item, const std::shared_ptr<TPrzesowak>& slider, int plus, int byMouse);
  // Marks the item under the pointer and lights the plus or minus there; 1 when it is on OK
  // (left for the caller to mark).
  int ZaznaczPodKursorem();
  int ResetujWszystkie();
};

// Runs the options screen until OK or Escape, then flushes the keys and stores the panel's
// settings. A close request ends the program with nothing stored.
int Options();

// Stores the panel's volumes and full screen in the option globals, applies them (reopening
// the display only when full screen changed) and writes the options file.
int StoreOptions(const TOpcje& panel);
