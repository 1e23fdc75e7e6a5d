// The options screen's controls: a volume slider (0 to 100) with minus and plus buttons and a
// draggable knob, and an on/off switch. Every picture is mid-handled, so each position is a
// picture's centre in canvas pixels. Pictures that did not load are never drawn or hit. The
// options panel reads and writes the fields directly; the hit tests report 1 or 0 and change
// nothing.
#pragma once

#include <memory>

#include "platform/image.h"

// Whether a size x size square reaching right and down from the mouse covers an opaque pixel
// of frame 0 of the picture placed with its handle at (x, y) at the current scale.
int PointerTouches(const Image& image, float x, float y, int size);

class TPrzesowak {
 public:
  Image plusImage;
  Image minusImage;
  Image trackImage;
  Image knobImage;
  int x = 0;         // the middle of the scale
  int y = 0;         // the line of the plus and minus buttons
  int position = 0;  // the value, 0 to 100 (an options file may give one outside)
  int plusLit = 0;   // drawn enlarged; steps the value while the left button is held
  int minusLit = 0;
  int dragged = 0;

  TPrzesowak();  // loads and mid-handles the four pictures
  static std::shared_ptr<TPrzesowak> Konstruktor(int x, int y);

  int Rysuj();
  int SprawdzStanSuwaka();      // the knob, where it is drawn
  int SprawdzStanPlusa();       // the plus picture, tested half a picture right of and below its place
  int SprawdzStanMinusa();      // the same for minus
  int ZmienPozycje(int up);     // one step toward 100 (up) or 0, never past them
  int ZmienPozycjeDoKursora();  // the knob's centre to the pointer's x, within 0 to 100
  int Reset();                  // unlights both buttons; position and dragged stay
};

class TOnOff {
 public:
  Image onImage;
  Image offImage;
  Image slashImage;
  int x = 0;  // centre of the separator
  int y = 0;
  int on = 0;

  TOnOff();  // loads and mid-handles the three pictures
  static std::shared_ptr<TOnOff> Konstruktor(int x, int y);

  int Rysuj();  // the active picture enlarged
  int SprawdzStanOn();
  int SprawdzStanOff();
};
