// Every picture the game loads is in the built bundle, decodes, and has the cell size the game
// cuts it into.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/platform.h"
#include "support/paths.h"

namespace {

// One picture the game loads: its path relative to the bundle folder, the cell size it is cut into
// and the number of cells. ExpectPicture takes these fields in the same order.
struct Strip {
  const char* path;
  int cellWidth, cellHeight, frames; // frames 0: a single picture of any size
};

// Each entry is checked by EveryPictureDecodesWithItsCellSize. A strip entry such as yes.png, with
// 91 by 66 and 2 cells, passes only if two 91-wide cells load and a request for a third is
// refused. The canvas-sized scenes and the two thumb frames use 1 cell, so each must give one cell
// of that size and refuse a second. Paths are used as written, spaces included.
const Strip kPictures[] = {
    // Scenes: three grass variants and a mask, canvas-sized.
    {"gfx/backgrounds/wiocha/1.jpg", 1024, 768, 1}, {"gfx/backgrounds/wiocha/2.jpg", 1024, 768, 1},
    {"gfx/backgrounds/wiocha/3.jpg", 1024, 768, 1}, {"gfx/backgrounds/wiocha/mask.png", 1024, 768, 1},
    {"gfx/backgrounds/plaza/1.jpg", 1024, 768, 1},  {"gfx/backgrounds/plaza/2.jpg", 1024, 768, 1},
    {"gfx/backgrounds/plaza/3.jpg", 1024, 768, 1},  {"gfx/backgrounds/plaza/mask.png", 1024, 768, 1},
    {"gfx/backgrounds/park/1.jpg", 1024, 768, 1},   {"gfx/backgrounds/park/2.jpg", 1024, 768, 1},
    {"gfx/backgrounds/park/3.jpg", 1024, 768, 1},   {"gfx/backgrounds/park/mask.png", 1024, 768, 1},
    // Buttons: normal and hover cells.
    {"gfx/buttons/cleanScreen.png", 192, 45, 2}, {"gfx/buttons/backToMenu.png", 197, 45, 2},
    {"gfx/buttons/yes.png", 91, 66, 2},          {"gfx/buttons/no.png", 79, 66, 2},
    {"gfx/buttons/cancelDuze.png", 137, 65, 2},  {"gfx/buttons/next.png", 140, 48, 2},
    {"gfx/buttons/prev.png", 134, 48, 2},        {"gfx/buttons/load.png", 65, 47, 2},
    {"gfx/buttons/cancelMale.png", 100, 47, 2},  {"gfx/buttons/up.png", 76, 108, 2},
    {"gfx/buttons/down.png", 76, 106, 2},        {"gfx/buttons/view.png", 68, 47, 2},
    {"gfx/buttons/ok.png", 68, 65, 2},
    // Palette group icons and items: normal, hover and underlay cells.
    {"gfx/icons/fontanny.png", 137, 110, 3},     {"gfx/icons/krasnale.png", 121, 94, 3},
    {"gfx/icons/krzaczki.png", 87, 80, 3},       {"gfx/icons/kupy.png", 163, 153, 3},
    {"gfx/icons/kwiatki.png", 81, 81, 3},        {"gfx/icons/kwiaty.png", 126, 123, 3},
    {"gfx/icons/wozki.png", 175, 114, 3},        {"gfx/icons/fontanna1.png", 184, 144, 3},
    {"gfx/icons/fontanna2.png", 133, 125, 3},    {"gfx/icons/fontanna3.png", 130, 120, 3},
    {"gfx/icons/krasnal1.png", 62, 75, 3},       {"gfx/icons/krasnal2.png", 65, 75, 3},
    {"gfx/icons/krasnal3.png", 68, 77, 3},       {"gfx/icons/krasnal4.png", 79, 80, 3},
    {"gfx/icons/krzaczek1.png", 79, 111, 3},     {"gfx/icons/krzaczek2.png", 81, 106, 3},
    {"gfx/icons/krzaczek3.png", 83, 94, 3},      {"gfx/icons/krzaczek4.png", 78, 88, 3},
    {"gfx/icons/krzaczek5.png", 112, 100, 3},    {"gfx/icons/krzaczek6.png", 82, 93, 3},
    {"gfx/icons/krzaczek7.png", 92, 93, 3},      {"gfx/icons/krzaczek8.png", 108, 77, 3},
    {"gfx/icons/krzaczek9.png", 104, 104, 3},    {"gfx/icons/kupa1.png", 120, 76, 3},
    {"gfx/icons/kupa2.png", 130, 96, 3},         {"gfx/icons/kupa3.png", 121, 101, 3},
    {"gfx/icons/kupa4.png", 144, 137, 3},        {"gfx/icons/kwiatek1.png", 74, 74, 3},
    {"gfx/icons/kwiatek2.png", 85, 83, 3},       {"gfx/icons/kwiatek3.png", 85, 80, 3},
    {"gfx/icons/kwiatek4.png", 67, 72, 3},       {"gfx/icons/kwiatek5.png", 63, 68, 3},
    {"gfx/icons/kwiatek6.png", 37, 46, 3},       {"gfx/icons/kwiatek7.png", 46, 43, 3},
    {"gfx/icons/kwiatek8.png", 47, 49, 3},       {"gfx/icons/kwiatek9.png", 36, 46, 3},
    {"gfx/icons/kwiatek10.png", 38, 50, 3},      {"gfx/icons/kwiatek6-7.png", 97, 37, 3},
    {"gfx/icons/kwiatek8-9-10.png", 128, 69, 3}, {"gfx/icons/kwiat1.png", 130, 102, 3},
    {"gfx/icons/kwiat2.png", 87, 80, 3},         {"gfx/icons/kwiat3.png", 122, 135, 3},
    {"gfx/icons/kwiat4.png", 131, 97, 3},        {"gfx/icons/wozek1.png", 166, 104, 3},
    {"gfx/icons/wozek2.png", 187, 156, 3},       {"gfx/icons/wozek3.png", 162, 159, 3},
    // Pictures whose size is ours.
    {"gfx/frames/dialog.png", 0, 0, 0},          {"gfx/frames/bgManager.png", 0, 0, 0},
    {"gfx/frames/saveManager.png", 0, 0, 0},     {"gfx/frames/thumb1.png", 280, 206, 1},
    {"gfx/frames/thumb2.png", 280, 206, 1},      {"gfx/text/clear.png", 0, 0, 0},
    {"gfx/text/save.png", 0, 0, 0},              {"gfx/coursors/kursorMain.png", 0, 0, 0},
    {"gfx/coursors/kursor.png", 0, 0, 0},        {"gfx/loader/loading.png", 0, 0, 0},
    {"gfx/startscreen/niebo.jpg", 0, 0, 0},      {"gfx/startscreen/background.png", 1024, 768, 1},
    {"gfx/startscreen/podklad.png", 0, 0, 0},    {"gfx/startscreen/pelwynTheVerdalon.png", 0, 0, 0},
    {"gfx/startscreen/chmurka1.png", 0, 0, 0},   {"gfx/startscreen/chmurka2.png", 0, 0, 0},
    {"gfx/startscreen/chmurka3.png", 0, 0, 0},
    {"gfx/logo/czerw z cieniem.png", 0, 0, 0},   {"gfx/logo/luk.png", 0, 0, 0},
    {"gfx/logo/biala ramka.png", 0, 0, 0},     {"gfx/logo/slogan.png", 0, 0, 0},
    {"gfx/logo/letter1.png", 0, 0, 0},           {"gfx/logo/letter2.png", 0, 0, 0},
    {"gfx/logo/letter3.png", 0, 0, 0},           {"gfx/logo/letter4.png", 0, 0, 0},
    {"gfx/logo/letter5.png", 0, 0, 0},
    {"gfx/options/plus.png", 0, 0, 0},           {"gfx/options/minus.png", 0, 0, 0},
    {"gfx/options/zakres.png", 0, 0, 0},         {"gfx/options/wskaznik.png", 0, 0, 0},
    {"gfx/options/on.png", 0, 0, 0},             {"gfx/options/off.png", 0, 0, 0},
    {"gfx/options/slash.png", 0, 0, 0},          {"gfx/options/sfx-volume.png", 0, 0, 0},
    {"gfx/options/music-volume.png", 0, 0, 0},   {"gfx/options/full-screen.png", 0, 0, 0},
    {"gfx/options/ok.png", 0, 0, 0},             {"gfx/options/ramka.png", 0, 0, 0},
    {"gfx/credits/team leader.png", 0, 0, 0},    {"gfx/credits/programming.png", 0, 0, 0},
    {"gfx/credits/graphics.png", 0, 0, 0},       {"gfx/credits/music sfx.png", 0, 0, 0},
    {"gfx/credits/special t to.png", 0, 0, 0},   {"gfx/credits/person1.png", 0, 0, 0},
    {"gfx/credits/person2.png", 0, 0, 0},        {"gfx/credits/person3.png", 0, 0, 0},
    {"gfx/credits/person4.png", 0, 0, 0},        {"gfx/credits/person5.png", 0, 0, 0},
};

// Each name stands for two start-screen pictures, name.png and name2.png. Both must load, and both
// must be the same size.
const char* const kStartScreenButtons[] = {"newgarden", "mygardens", "options", "moreGames", "credits", "exit"};

// Brush bases; ground pieces (the first 20) have no shadow picture.
const char* const kGroundPieces[] = {
    "kamyki1", "kamyki2", "kamyki3", "kamyki1alt", "kamyki2alt", "kamyki3alt", "1psk", "2psk", "3psk",
    "4psk", "1pskalt", "2pskalt", "3pskalt", "4pskalt", "1drozkibrush1", "2drozkibrush1",
    "1drozkibrush1alt", "2drozkibrush1alt", "kamienista", "kamienistaalt"};
// These 30 brushes each need a -col and a -sh picture the size of the base picture. The 20 ground
// pieces above need only -col.
const char* const kUprightBrushes[] = {
    "fontanna3", "fontanna1", "fontanna2", "krasnal3", "krasnal1", "krasnal2", "krasnal4", "drzewko6",
    "drzewko1", "drzewko22", "drzewko5", "krzew czerw1", "krzew4", "drzewko4", "drzewko3", "krzew3",
    "bukiet1", "bukiet3", "bukiet2", "kwiat13", "kwiat12", "kwiat3", "kwiat1", "kwiat4", "kwiat9",
    "kwiat8", "krzew2", "krzew1", "slonek", "biale_kwiaty"};

// No state is kept between checks: each helper loads its pictures anew from the built bundle,
// whose folder BundleDir gives.
class BundleFiles : public ::testing::Test {
protected:
  // Joins a bundle-relative path to the bundle folder with one slash. The relative path is passed
  // on unchanged, so names with spaces stay as they are.
  static std::string At(const std::string& relative) { return BundleDir() + "/" + relative; }

  // The defaults check a single picture of any size. With frames 0, the cell width and height are
  // ignored.
  static void ExpectPicture(const std::string& relative, int cellWidth = 0, int cellHeight = 0,
                            int frames = 0) {
    SCOPED_TRACE(relative);
    // A single picture only has to decode and be wider than 0 pixels. Its height and exact size
    // are not checked.
    if (frames == 0) {
      Image image = LoadImage(At(relative), -1);
      // An ASSERT inside this helper returns from the helper only. The calling loop goes on to the
      // next picture, and the failure carries the path from SCOPED_TRACE.
      ASSERT_NE(image, nullptr) << "missing or undecodable";
      EXPECT_GT(ImageWidth(image), 0);
      return;
    }
    // Asks for cells 0 up to frames. The handle returned is expected to report one cell's width
    // and height, not the size of the whole strip. For cancelDuze.png that is 137 by 65, whatever
    // the strip's full width.
    Image strip = LoadAnimImage(At(relative), cellWidth, cellHeight, 0, frames, -1);
    ASSERT_NE(strip, nullptr) << "missing, undecodable or too few cells";
    EXPECT_EQ(ImageWidth(strip), cellWidth);
    EXPECT_EQ(ImageHeight(strip), cellHeight);
    // The strip holds exactly these cells: one more does not fit.
    EXPECT_EQ(LoadAnimImage(At(relative), cellWidth, cellHeight, 0, frames + 1, -1), nullptr);
  }
};

// Walks the table first, then the start-screen pairs. Each failure names its picture through the
// trace or the streamed name.
TEST_F(BundleFiles, EveryPictureDecodesWithItsCellSize) {
  for (const Strip& s : kPictures) ExpectPicture(s.path, s.cellWidth, s.cellHeight, s.frames);
  // For "options" this checks gfx/startscreen/options.png and gfx/startscreen/options2.png, each
  // as a single picture, then compares their sizes.
  for (const char* name : kStartScreenButtons) {
    const std::string normal = std::string("gfx/startscreen/") + name + ".png";
    const std::string marked = std::string("gfx/startscreen/") + name + "2.png";
    ExpectPicture(normal);
    ExpectPicture(marked);
    // The sizes are compared on freshly loaded handles, apart from those ExpectPicture checked,
    // and the button name is streamed so a mismatch names its pair.
    EXPECT_EQ(ImageWidth(LoadImage(At(normal))), ImageWidth(LoadImage(At(marked)))) << name;
    EXPECT_EQ(ImageHeight(LoadImage(At(normal))), ImageHeight(LoadImage(At(marked)))) << name;
  }
}

// Every brush base must load as a single picture and have same-sized companions: 20 ground pieces
// with one each and 30 upright brushes with two each, 80 companions in all.
TEST_F(BundleFiles, EveryBrushHasItsPictureMaskAndShadow) {
  // Loads the base picture and the companion with the given suffix. Only the companion is asserted
  // non-null, because ExpectPicture has already reported a failed base. The ASSERT returns from
  // the lambda only, so the remaining companions are still checked.
  auto same_size = [](const std::string& base, const std::string& other) {
    Image a = LoadImage(At(base + ".png")), b = LoadImage(At(base + other));
    ASSERT_NE(b, nullptr) << base << other;
    EXPECT_EQ(ImageWidth(a), ImageWidth(b)) << base << other;
    EXPECT_EQ(ImageHeight(a), ImageHeight(b)) << base << other;
  };
  // For kamyki1 this needs gfx/brushes/kamyki1.png and gfx/brushes/kamyki1-col.png, and no shadow
  // is looked for.
  for (const char* name : kGroundPieces) {
    const std::string base = std::string("gfx/brushes/") + name;
    ExpectPicture(base + ".png");
    same_size(base, "-col.png");
  }
  // For krzew4 this needs krzew4.png, krzew4-col.png and krzew4-sh.png, both companions sized as
  // the base.
  for (const char* name : kUprightBrushes) {
    const std::string base = std::string("gfx/brushes/") + name;
    ExpectPicture(base + ".png");
    same_size(base, "-col.png");
    same_size(base, "-sh.png");
  }
}

// The sounds are checked by the sound files test; the one font is checked here.
TEST_F(BundleFiles, TheFontLoads) { EXPECT_NE(LoadImageFont(At("gfx/fonts/comic.ttf"), 14), nullptr); }

} // namespace
