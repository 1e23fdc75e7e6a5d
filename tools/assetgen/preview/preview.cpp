/*
 * Builds two kinds of preview image from a bundle already on disk. The contact sheet decodes every
 * picture under `gfx`, lays them out in rows of fixed width, and only then creates a sheet of the
 * measured height and paints each picture with its label. The scene preview loads a grass
 * background and the brush pictures named in `kGarden` for each scene, and paints them in three
 * passes. Every decoded surface is destroyed by the function that loaded it once it has been
 * painted.
 */
#include "preview/preview.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "preview/picture_file.h"

namespace fs = std::filesystem;

namespace {

// Holds a surface it does not free itself; `WriteContactSheet` destroys each one after painting
// it.
struct Picture {
  std::string name;
  cairo_surface_t* surface;
  int width() const { return cairo_image_surface_get_width(surface); }
  int height() const { return cairo_image_surface_get_height(surface); }
};

// Paths are sorted before decoding, so the sheet follows path order rather than directory order.
// Files that fail to decode are skipped, and names are kept relative to `root`, such as
// `gfx/a.png`. A missing `gfx` folder makes the iterator throw.
std::vector<Picture> ReadAllPictures(const std::string& root) {
  std::vector<std::string> paths;
  for (const auto& entry : fs::recursive_directory_iterator(root + "/gfx")) {
    const std::string ext = entry.path().extension().string();
    if (entry.is_regular_file() && (ext == ".png" || ext == ".jpg")) paths.push_back(entry.path().string());
  }
  std::sort(paths.begin(), paths.end());
  std::vector<Picture> pictures;
  for (const auto& path : paths)
    if (cairo_surface_t* surface = ReadPicture(path))
      pictures.push_back({fs::relative(path, root).string(), surface});
  return pictures;
}

// `y` is the text baseline.
void DrawLabel(cairo_t* cr, const std::string& text, double x, double y) {
  cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
  cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, 11);
  cairo_move_to(cr, x, y);
  cairo_show_text(cr, text.c_str());
}

} // namespace

void WriteContactSheet(const Output& bundle, const std::string& file) {
  constexpr int kSheetWidth = 2100, kGap = 16, kLabel = 16;
  std::vector<Picture> pictures = ReadAllPictures(bundle.root);

  // Lay the pictures out in rows first, so the sheet gets exactly the height it needs.
  struct Place { double x, y; };
  std::vector<Place> places;
  double x = kGap, y = kGap, rowHeight = 0;
  for (const Picture& p : pictures) {
    // Every slot is at least 120 wide so the label has room; a 40-pixel icon still takes 120.
    const double w = std::max(p.width(), 120);
    // The row wraps when the next picture would pass the right margin, unless the row is still
    // empty. For example, x=2000 and w=120 give 2120 > 2084, so a new row starts. A picture wider
    // than the sheet gets a row to itself.
    if (x + w > kSheetWidth - kGap && x > kGap) {
      x = kGap;
      // The next row starts below the tallest picture of this row plus the label band and a gap.
      y += rowHeight + kLabel + kGap;
      rowHeight = 0;
    }
    places.push_back({x, y});
    x += w + kGap;
    rowHeight = std::max<double>(rowHeight, p.height());
  }
  // With no pictures the height is 16+0+16+16 = 48.
  const int height = static_cast<int>(y + rowHeight + kLabel + kGap);

  Canvas sheet(kSheetWidth, height);
  cairo_t* cr = sheet.cr();
  cairo_set_source_rgb(cr, 0.62, 0.64, 0.66);
  cairo_paint(cr);
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    const Picture& p = pictures[i];
    // The picture sits below its label band, and the label baseline is 4 pixels above the
    // picture's top.
    cairo_set_source_surface(cr, p.surface, places[i].x, places[i].y + kLabel);
    cairo_paint(cr);
    DrawLabel(cr, p.name, places[i].x, places[i].y + kLabel - 4);
    cairo_surface_destroy(p.surface);
  }
  sheet.SavePng(file);
}

namespace {

// `cx` and `cy` give the centre of the brush on the 1024×768 preview.
struct Placement {
  const char* base;
  int kind; // 1 ground piece, else upright
  int cx, cy;
};

// A small garden that uses every family of objects.
const Placement kGarden[] = {
    {"1psk", 1, 420, 600}, {"2psk", 1, 500, 600}, {"3psk", 1, 580, 600},
    {"1drozkibrush1", 1, 330, 470}, {"2drozkibrush1", 1, 420, 470}, {"kamyki1", 1, 700, 420},
    {"kamienista", 1, 640, 690}, {"fontanna1", 5, 520, 430}, {"krasnal1", 4, 420, 600},
    {"krasnal3", 4, 610, 520}, {"drzewko1", 3, 300, 360}, {"drzewko6", 3, 760, 330},
    {"krzew czerw1", 3, 690, 560}, {"krzew2", 3, 330, 560}, {"slonek", 3, 250, 470},
    {"bukiet1", 2, 470, 520}, {"kwiat1", 2, 560, 520}, {"kwiat3", 2, 580, 535},
    {"kwiat9", 2, 360, 640}, {"biale_kwiaty", 3, 760, 640}, {"fontanna2", 5, 250, 650},
};

// Loads `gfx/brushes/<base><suffix>.png`, with suffix `-sh` for a shadow; returns nullptr if it is
// absent.
cairo_surface_t* Brush(const Output& bundle, const Placement& p, const char* suffix) {
  return ReadPicture(bundle.root + "/gfx/brushes/" + p.base + suffix + ".png");
}

// The picture is centred using the size of `sizeOf`, so a shadow lands where its object's picture
// is centred whatever the shadow's own size. cairo's size getters take a non-const pointer.
void PaintAtCentre(cairo_t* cr, cairo_surface_t* s, int cx, int cy, const cairo_surface_t* sizeOf) {
  auto* size = const_cast<cairo_surface_t*>(sizeOf);
  const int w = cairo_image_surface_get_width(size), h = cairo_image_surface_get_height(size);
  cairo_set_source_surface(cr, s, cx - w / 2, cy - h / 2);
  cairo_paint(cr);
}

} // namespace

void WriteScenePreviews(const Output& bundle, const std::string& dir) {
  fs::create_directories(dir);
  // Scene `s` uses grass picture `s+1`, so the second scene reads `2.jpg`; a scene whose grass is
  // missing is skipped.
  const char* scenes[] = {"wiocha", "plaza", "park"};
  for (int s = 0; s < 3; ++s) {
    const std::string folder = bundle.root + "/gfx/backgrounds/" + scenes[s];
    cairo_surface_t* grass = ReadPicture(folder + "/" + std::to_string(s + 1) + ".jpg");
    if (!grass) continue;
    Canvas canvas(1024, 768);
    cairo_t* cr = canvas.cr();
    cairo_set_source_surface(cr, grass, 0, 0);
    cairo_paint(cr);
    cairo_surface_destroy(grass);

    struct Loaded { Placement p; cairo_surface_t* image; cairo_surface_t* shadow; };
    std::vector<Loaded> objects;
    for (const Placement& p : kGarden)
      if (cairo_surface_t* image = Brush(bundle, p, ""))
        objects.push_back({p, image, p.kind == 1 ? nullptr : Brush(bundle, p, "-sh")});
    // Upright objects stand front to back by their bottom edge, as the garden sorts them.
    std::stable_sort(objects.begin(), objects.end(), [](const Loaded& a, const Loaded& b) {
      // The key is the bottom edge: cy 600 with height 80 gives 640. The sort is stable, so equal
      // keys keep their `kGarden` order.
      return a.p.cy + cairo_image_surface_get_height(a.image) / 2 <
             b.p.cy + cairo_image_surface_get_height(b.image) / 2;
    });
    // The three passes put every shadow over all ground pieces and under every upright object.
    for (const Loaded& o : objects)
      if (o.p.kind == 1) PaintAtCentre(cr, o.image, o.p.cx, o.p.cy, o.image);
    for (const Loaded& o : objects)
      if (o.shadow) PaintAtCentre(cr, o.shadow, o.p.cx, o.p.cy, o.image);
    for (const Loaded& o : objects)
      if (o.p.kind != 1) PaintAtCentre(cr, o.image, o.p.cx, o.p.cy, o.image);
    for (const Loaded& o : objects) {
      cairo_surface_destroy(o.image);
      if (o.shadow) cairo_surface_destroy(o.shadow);
    }
    canvas.SavePng(dir + "/" + scenes[s] + ".png");
  }
}
