// Brushes (one placeable kind of garden object each) and the palette that holds them in
// registration order with the one selected brush. A brush whose pictures did not load stays
// registered; a missing picture is never drawn and has no opaque pixel.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/image.h"

// Brush kinds: 1 ground piece, 2 flower, 3 tree or shrub, 4 gnome, 5 fountain.
constexpr int kGroundPiece = 1;

class TBrush {
 public:
  Image image;        // base + ".png"
  Image shadowImage;  // base + "-sh.png"; ground pieces have an empty 0x0 picture
  Image maskImage;    // base + "-col.png", what the placement rules compare
  int id = 0;
  int alternateId = 0;  // ground pieces: the variant selected after each placement; 0 none
  int rotateId = 0;     // ground pieces: the turned counterpart; 0 none
  int kind = 0;

  // Loads the pictures, with a notice for each that did not load. Links are kept for ground
  // pieces only.
  static std::shared_ptr<TBrush> Create(const std::string& base, int id, int kind, int alternateId,
                                        int rotateId);
};

class TPalette {
 public:
  int lastBlink = 0;  // clock reading when blink last answered 1
  std::vector<std::shared_ptr<TBrush>> brushes;
  std::shared_ptr<TBrush> current;  // none: no brush (the shovel)

  int addBrush(const std::string& base, int id, int kind, int alternateId, int rotateId);
  // The first brush with this id, or none for an id below 1 or one that no brush has.
  int selectBrush(int id);
  int alternateBrush(const std::shared_ptr<TBrush>& b);
  int rotateBrush(const std::shared_ptr<TBrush>& b);
  // The flower repeat limiter: 1 when more than 200 ms have passed since it last answered 1.
  int blink();
};
