// The start screen, the program's hub: sky, clouds, scenery, a panel with the title and six
// buttons. Run returns the picked button's id, the start choice: 1 new garden, 2 my
// gardens, 3 options, 4 more games, 5 credits, 6 exit. Rysuj(1) is also the backdrop of
// other screens; it fades in once per run, over the first ten drawings on any screen.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/image.h"
#include "screens/clouds.h"

// One button, hit-tested as the normal picture's box (top edge 5 pixels lower, border out).
class TPrzycisk {
 public:
  int x = 0;  // centre
  int y = 0;
  Image image;          // normal picture, mid-handled; none cannot be hit by the mouse
  Image imageSelected;  // drawn while marked
  int id = 0;           // the start choice and the keyboard cursor position
  int selected = 0;     // 1 while marked by the mouse or the keyboard cursor

  static std::shared_ptr<TPrzycisk> Konstruktor(const std::string& path, const std::string& pathSelected,
                                                int x, int y, int id);

  // Marks the button while the mouse is over it; entering plays "przycisk". Returns selected.
  int SprawdzZaznaczenieMyszka();
  int SprawdzZaznaczenieKursorem(int pos);
  int Rysuj();
};

class TStartScreen {
 public:
  Image backgroundImage;
  Image skyImage;
  Image frameImage;
  Image titleImage;
  Image cloudImage1;
  Image cloudImage2;
  Image cloudImage3;
  std::shared_ptr<TChmurki> clouds;
  std::vector<std::shared_ptr<TPrzycisk>> buttons;  // id order
  int kursor = 0;                                   // id of the button the keyboard marks, 0 none
  float alpha = 0;  // fade-in alpha, raised by 0.1 per drawing up to 1, never lowered

  // Loads the pictures (unchecked) and makes the nine clouds and six buttons.
  TStartScreen();

  // Sky, clouds and scenery; unless backdropOnly also the panel, title, buttons and pointer.
  // Leaves alpha blending, the fade-in alpha and scale 1 set.
  int Rysuj(int backdropOnly);
  int PrzesunKursor(int up);
  int SprawdzPrzyciski();
  // Runs until a button is picked; a close request ends the program.
  int Run();
  // One frame of Run: keys, marks, pick, draw, flip, close request. The picked id or 0.
  int Frame();
};
