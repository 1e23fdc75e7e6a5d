// What scenario tests of My Gardens and the data folder share: the pictures that tell which
// screen is up, canvas places of the buttons, the steps a player takes there, and the fixture
// that runs the program in a player's home.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "support/pictures.h"
#include "support/run_program.h"
#include "support/script.h"
#include "support/temp_dir.h"

namespace screen_places {

// Pictures that tell which screen is up.
inline const char* const kStartScreen = "gfx/startscreen/pelwynTheVerdalon.png";
inline const char* const kBrowser = "gfx/frames/saveManager.png";
inline const char* const kPreview = "gfx/buttons/next.png";
inline const char* const kEditor = "gfx/buttons/backToMenu.png";
inline const char* const kChooser = "gfx/frames/bgManager.png";
inline const char* const kSaveQuestion = "gfx/text/save.png";

struct Point {
  int x, y;
};
// Start screen.
constexpr Point kNewGarden{500, 245}, kMyGardens{500, 333}, kExit{500, 653};
// Browser.
constexpr Point kUp{863, 184}, kDown{863, 588}, kLoad{717, 678}, kCancel{310, 678}, kView{512, 678};
// Preview.
constexpr Point kNext{730, 729}, kPrevious{272, 729}, kPreviewLoad{567, 728};
// Editor.
constexpr Point kFlowerGroup{875, 370}, kFlowerItem{134, 371}, kBackToMenu{100, 742}, kSaveYes{393, 336},
    kSaveNo{512, 336};
// A point of the grid's panel that no thumbnail, frame or caption covers.
constexpr Point kPanel{512, 390};

// The centre of the thumbnail at a 0-based place of the two rows shown.
inline Point Thumb(int place) { return {236 + 296 * (place % 2) + 128, 150 + 252 * (place / 2) + 96}; }

inline bool SameColour(const Rgba& a, const Rgba& b) {
  return std::abs(a.r - b.r) <= 2 && std::abs(a.g - b.g) <= 2 && std::abs(a.b - b.b) <= 2;
}

inline Script& ClickAt(Script& s, Point p) { return s.Click(p.x, p.y); }

// A flower of brush 21 planted centred on (x, y).
inline Script& PlantFlower(Script& s, int x, int y) {
  ClickAt(s, kFlowerGroup);
  ClickAt(s, kFlowerItem);
  return s.Click(x, y).Wait(2);
}

using Environment = std::vector<std::pair<std::string, std::optional<std::string>>>;

// A player's home with the options of a window and the help seen, and the real program run
// there on a script.
class PlayerTest : public ::testing::Test {
 protected:
  TempDir home;
  TempDir work;

  std::string UserData(const std::string& name = "") const {
    const std::string data = home / "Library/Preferences/tolmera/pelwyn/data";
    return name.empty() ? data : data + "/" + name;
  }

  void SetUp() override {
    WriteAll(UserData("options.ini"),
             "fullScreen=0\r\nsoundVol=50.000000000000000\r\nmusicVol=50.000000000000000\r\nhelpShow=0\r\n");
  }

  // timeoutSeconds: the hang guard of the run (see ProgramRun), 0 for the harness's own.
  ProgramResult Run(const Script& script, const Environment& environment = {}, int timeoutSeconds = 0) {
    ProgramRun run;
    run.home = home.path();
    run.script = script.Lines();
    run.environment = environment;
    run.timeoutSeconds = timeoutSeconds;
    return RunProgram(run, work.path());
  }
};

}  // namespace screen_places
