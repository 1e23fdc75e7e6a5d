// The maker's intro logo, played once after loading: eight stages timed by a 1000 Hz timer
// (whose count grows by at most one per input query), on a light grey-blue background. The
// pictures are drawn from their top-left corners in canvas pixels; one that did not load is
// not drawn and the timing runs the same.
#pragma once

#include <array>

#include "platform/image.h"
#include "platform/timer.h"

class TLogo {
 public:
  Image badgeImage;
  Image arcImage;
  Image frameImage;
  std::array<Image, 7> letters;  // the logo word left to right; repeated letters share a picture
  Image sloganImage;
  Timer timer;  // its tick count times the current stage
  int x = 242;  // logo origin
  int y = 300;
  std::array<int, 7> letterX{};   // left edges
  std::array<int, 7> letterY{};   // top edges at rest
  std::array<int, 7> landTime{};  // -1 while falling, then 10 times the tick count of landing
  int stage = 0;                  // 0 to 7

  // Loads the pictures and starts the timer.
  TLogo();

  // Runs the current stage for one frame and moves on when it is done; 1 once stage 7 is done.
  int Draw();
  int NextStage();  // the next stage, with the tick count back at 0
  // Each draws its stage's frame and reports 1 once the stage is done.
  int stage0();
  int Stage1();
  int Stage2();
  int Stage3();
  int Stage4();
  int Stage5();
  int Stage6();
  int Stage7();

 private:
  int Ticks() const;
  void DrawBar(double width) const;
  void DrawBase() const;
  void DrawLettersAtRest(int count) const;
  int DropLetter(int k, double fallHeight, int t);
};

// Plays the intro until it ends or Space or Enter is hit; the frame in which it ends is not
// shown. The end of stage 0 sets the effects volume to 0.3 and plays "intro".
int Logo();
