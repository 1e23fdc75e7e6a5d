// A small world for the saved-garden tests: HOME and the current folder in a fresh temporary
// folder, one-colour button strips at their real cell sizes, three one-colour scenes, a
// flower brush (id 21, 20x20), the effects "thumb" and "przycisk", the game's font, and fresh globals
// soundEngine, cursor, sScreen, bgManager, palette, garden and savesMgr.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "support/display.h"
#include "support/input.h"
#include "support/pictures.h"
#include "support/temp_dir.h"

class TSavesManager;

class SavesTest : public DisplayTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The user data folder and a path in it.
  std::string Data(const std::string& name = "") const;
  // Writes save<n>.sav (title, scene, grass and the object lines, CR LF each) and, unless the
  // colour's alpha is 0, a 256x192 thumbnail save<n>.png of that colour. Returns the .sav path.
  std::string WriteGarden(int n, const std::string& title, const std::string& scene = "gfx/backgrounds/park",
                          int grass = 0, const std::vector<std::string>& objects = {}, Rgba thumb = {});
  // Copies the files of tests/fixtures/saves/<folder> into the user data folder.
  void CopyFixtures(const std::string& folder) const;
  // save1 to save<count>, titled G1 to G<count>.
  void WriteGardens(int count);
  // The listed file names in list order.
  std::vector<std::string> Listed() const;

  // How often "thumb" was played since the last call.
  static int Thumbs();

  TempDir dir;
  ScopedCurrentDir inDir{dir.path()};
  ScopedEnv home{"HOME", dir.path()};
  std::shared_ptr<TSavesManager> manager;
};
