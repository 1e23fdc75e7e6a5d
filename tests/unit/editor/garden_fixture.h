// A small garden world for the editor's tests: one brush of each kind (20x20 pictures whose
// collision masks cover them whole), a scene whose mask covers the strip x < 100, effects
// for every placement sound, and fresh globals palette, bgManager, soundEngine and savesMgr.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "editor/garden.h"
#include "support/display.h"
#include "support/temp_dir.h"

// Brush ids of the fixture, one per kind; the ground pieces link 38 -> 39 (next variant) and
// 38 -> 41 (turned).
constexpr int kGroundId = 38;
constexpr int kGroundNextId = 39;
constexpr int kGroundTurnedId = 41;
constexpr int kFlowerId = 21;
constexpr int kTreeId = 8;
constexpr int kGnomeId = 1;
constexpr int kFountainId = 5;
constexpr int kBrushSize = 20;
constexpr int kMaskedStrip = 100;  // the scene mask covers x < 100

class GardenTest : public DisplayTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Mouse input, taken by the next input query.
  static void MoveTo(int x, int y);
  static void Press(int button);
  static void Release(int button);
  // Selects the brush and places it centred on (x, y) as a garden file would.
  void Place(int id, int x, int y);
  // The ids of the placed objects in list order.
  std::vector<int> Ids() const;
  // The effect files started since the last call.
  static std::vector<std::string> PlayedEffects();

  TempDir dir;
  ScopedCurrentDir inDir{dir.path()};
  ScopedEnv home{"HOME", dir.path()};
  std::shared_ptr<TGarden> g;
};
