// The saved gardens of the user data folder, each with its thumbnail and title, laid out in a
// two-column grid, and the browser's shared fields: the garden file last read and the title
// last chosen or read, which the editor uses to save a garden over its own files.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/font.h"
#include "platform/image.h"

// One listed garden file.
class TSave {
 public:
  Image thumbnail;    // the garden file's path less its extension, plus ".png"
  std::string file;   // full path of the garden file
  std::string title;  // its first line
  int x = 0;          // left edge of the thumbnail on the screen
  int y = 0;          // top edge before scrolling
};

class TSavesManager {
 public:
  std::vector<std::shared_ptr<TSave>> saves;  // directory order
  int scrollRow = 0;
  int maxScrollRow = 0;
  int gridLeft = 236;
  int gridTop = 150;
  int gridWidth = 0;
  int gridHeight = 0;
  int thumbWidth = 256;
  int thumbHeight = 192;
  int gapX = 40;
  int gapY = 40;
  int columns = 2;
  int rows = 2;
  int selected = 0;  // 1-based index into saves; 0 none
  std::string loadedPath;
  std::string loadedTitle;
  ImageFont captionFont;
  int captionHeight = 20;

  TSavesManager();
};
