// The saved gardens of the user data folder, each with its thumbnail and title, laid out in a
// two-column grid; the browser (Run) and its full-screen preview (StartGallery); and the
// browser's shared fields: the garden file last read and the title last chosen or read, which
// the editor uses to save a garden over its own files. Canvas pixels throughout.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/font.h"
#include "platform/image.h"

// A garden file or thumbnail larger than these is none the game wrote, and reads as a damaged
// one does. The largest garden the editor can make (the canvas covered with the smallest
// flowers, over ground pieces) has some 11,000 object lines of at most 14 bytes, under 160 KB;
// a 256x192 thumbnail is at most some 200 KB, even stored uncompressed.
constexpr long long kGardenFileMaxBytes = 1024 * 1024;
constexpr long long kThumbnailMaxBytes = 4 * 1024 * 1024;

// One listed garden file.
class TSave {
 public:
  Image thumbnail;    // the garden file's path less its extension, plus ".png"; none when unreadable
  std::string file;   // full path of the garden file
  std::string title;  // its first line; "" when it cannot be read
  int x = 0;          // left edge of the thumbnail on the screen
  int y = 0;          // top edge before scrolling
  // What of the title can show inside the grid's viewport, and the left edge it is drawn at
  // (relative to x): the whole title unless it is wider than the viewport, so a title of any
  // length costs a frame no more than one as wide as the grid. Set by TSavesManager::Load.
  std::string caption;
  int captionLeft = 0;

  // Reads the thumbnail and the first line of the garden file; nothing else of it.
  static std::shared_ptr<TSave> Add(const std::string& file, int x, int y);
};

class TSavesManager {
 public:
  std::vector<std::shared_ptr<TSave>> saves;  // by number: save1, save2, ... save10
  int scrollRow = 0;                          // the row at the top once the grid stands still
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

  // Lists every name with the extension exactly "sav" in <preferences folder>/tolmera/pelwyn/
  // <folder>, save<n>.sav by their number n, others after them by name. A folder that cannot
  // be listed ends the program with a runtime error.
  int Load(const std::string& folder);
  // The grid moved up by scrollY pixels, clipped to its viewport (gardens wholly outside it
  // are skipped); selFrameImg frames the selected thumbnail, frameImg the others. Leaves
  // captionFont current and the colour white.
  int DrawThumbs(int scrollY, const Image& frameImg, const Image& selFrameImg);
  // On a left press (consumed whether or not it hits), selects the thumbnail under the
  // pointer among the two rows the grid shows when it stands still.
  int CheckThumbs();
  // 1 when the pointer lies strictly inside the grid's rectangle.
  int MouseInViewPort();
  // The saves browser: the chosen garden file's path (loadedTitle then holds its title), or
  // "" when cancelled. A close request ends the program.
  std::string Run(const std::string& folder);
  // The preview of the selected garden: 1 when the user chose to load the one shown last
  // (selected names it), 0 when going back or with nothing selected.
  int StartGallery();

  // The height of one grid row: thumbnail, caption and gap.
  int RowPitch() const { return thumbHeight + gapY + captionHeight; }
};
