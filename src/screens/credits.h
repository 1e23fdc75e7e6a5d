// The credits: five pages over the start screen's backdrop, each a role heading over a person
// picture that grow and fade in for 241 frames. A visit starts at the first page and ends on a
// typed character, a left click or after its 2521st frame; the page's frame count, zoom and
// alpha carry over to the next visit. The ten pictures are loaded only during a visit.
#pragma once

#include <array>

#include "platform/image.h"

class TCredits {
 public:
  std::array<Image, 5> people;  // person picture of each page, mid-handled, during a visit
  std::array<Image, 5> roles;   // role heading of each page, mid-handled, during a visit
  int frame = 0;                // frames drawn of the current page
  int page = 0;                 // 0 to 4
  float zoom = 1.28f;           // drawing scale of the current page
  float alpha = 0.4f;           // drawing alpha of the current page (above 1 draws opaque)

  int wczytajGrafe();  // loads the ten pictures
  int Rysuj();         // backdrop, then the page's heading and person
  int Update();        // the page's ramps and, every 241 frames, the next page
  int pokaz();         // one visit
  int usunGrafe();     // lets go of the pictures
};
