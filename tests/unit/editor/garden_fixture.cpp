/*
 * Builds a small garden world for GardenTest. SetUp first writes brush pictures, scene pictures
 * with their masks, and effect sounds into the temporary folder, which is also the current
 * directory and HOME. It then creates fresh global sound engine, palette, background manager,
 * saves manager and garden, and registers those paths with them. The helpers inject mouse input,
 * place brushes, and read back object ids and played effects. TearDown clears the globals before
 * the display fixture ends.
 */
#include "garden_fixture.h"

#include "app/globals.h"
#include "editor/background.h"
#include "editor/palette.h"
#include "platform/input.h"
#include "platform/testing.h"
#include "saves/saves_manager.h"
#include "sound/sound_engine.h"
#include "support/fixture_files.h"
#include "support/pictures.h"

namespace {

// Arguments for palette->addBrush: a base name under gfx/brushes, the brush id, its kind (1 to 5),
// and the ids it links to on alternate and rotate, with 0 where there is no link.
struct FixtureBrush {
  const char* base;
  int id, kind, alternateId, rotateId;
};

// Only the kind 1 ground pieces link to other brushes: 38 and 39 alternate with each other, and
// all three turn to one another.
constexpr FixtureBrush kBrushes[] = {
    {"ground", kGroundId, 1, kGroundNextId, kGroundTurnedId},
    {"groundNext", kGroundNextId, 1, kGroundId, kGroundTurnedId},
    {"groundTurned", kGroundTurnedId, 1, 0, kGroundId},
    {"flower", kFlowerId, 2, 0, 0},
    {"tree", kTreeId, 3, 0, 0},
    {"gnome", kGnomeId, 4, 0, 0},
    {"fountain", kFountainId, 5, 0, 0},
};

// Each name is written as sfx/<name>.wav and registered with the sound engine under that same
// name.
constexpr const char* kEffects[] = {"droga",     "kwiatek",  "krzaczek", "krasnal",
                                    "fontanna1", "usowanie", "trawa"};

}  // namespace

void GardenTest::SetUp() {
  DisplayTest::SetUp();
  testing_hooks::CaptureNotices(true);
  for (const FixtureBrush& b : kBrushes) {
    const std::string base = "gfx/brushes/" + std::string(b.base);
    WriteSolidPng(dir / (base + ".png"), kBrushSize, kBrushSize);
    WriteSolidPng(dir / (base + "-col.png"), kBrushSize, kBrushSize);
    // Kinds other than ground get a shadow picture 4 pixels wider than the brush and 10 high;
    // ground pieces get no shadow file.
    if (b.kind != 1) WriteSolidPng(dir / (base + "-sh.png"), kBrushSize + 4, 10);
  }
  for (const char* scene : {"wiocha", "plaza", "park"}) {
    const std::string folder = std::string("gfx/backgrounds/") + scene;
    // Three grass variants per scene, each the full 1024x768 canvas.
    for (const char* grass : {"/1.jpg", "/2.jpg", "/3.jpg"}) WriteSolidPng(dir / (folder + grass), 1024, 768);
    // The mask is opaque only where x < kMaskedStrip, which gives the forbidden strip the garden
    // tests rely on.
    WriteAlphaPng(dir / (folder + "/mask.png"), 1024, 768,
                  [](int x, int) { return x < kMaskedStrip ? 255 : 0; });
  }
  for (const char* effect : kEffects) WriteWav(dir / ("sfx/" + std::string(effect) + ".wav"));

  soundEngine = std::make_shared<TSoundEngine>();
  for (const char* effect : kEffects) soundEngine->AddSfx("sfx/" + std::string(effect) + ".wav", effect);
  palette = std::make_shared<TPalette>();
  for (const FixtureBrush& b : kBrushes) {
    palette->addBrush("gfx/brushes/" + std::string(b.base), b.id, b.kind, b.alternateId, b.rotateId);
  }
  bgManager = std::make_shared<TBgManager>();
  for (const char* scene : {"gfx/backgrounds/wiocha", "gfx/backgrounds/plaza", "gfx/backgrounds/park"}) {
    bgManager->AddBackground(scene);
  }
  savesMgr = std::make_shared<TSavesManager>();
  g = std::make_shared<TGarden>();
  // The global garden and g are one object, so code that uses the global acts on the garden the
  // tests inspect.
  garden = g;
  testing_hooks::StartAudioLog();
  // Drains any notices raised during setup, so each test starts with an empty notice list.
  testing_hooks::TakeNotices();
}

void GardenTest::TearDown() {
  testing_hooks::StopAudioLog();
  testing_hooks::CaptureNotices(false);
  garden = nullptr;
  savesMgr = nullptr;
  bgManager = nullptr;
  palette = nullptr;
  soundEngine = nullptr;
  DisplayTest::TearDown();
}

// PollSystem takes in the injected event, so the next input query made by StateCheck sees the new
// position or button state.
void GardenTest::MoveTo(int x, int y) {
  testing_hooks::InjectMouseMove(x, y);
  PollSystem();
}

void GardenTest::Press(int button) {
  testing_hooks::InjectMouseButton(button, true);
  PollSystem();
}

void GardenTest::Release(int button) {
  testing_hooks::InjectMouseButton(button, false);
  PollSystem();
}

void GardenTest::Place(int id, int x, int y) {
  palette->selectBrush(id);
  g->AddObject(x, y);
  // Clears the selection again, so a Place call never leaves a brush in hand for the input tests.
  palette->selectBrush(0);
}

std::vector<int> GardenTest::Ids() const {
  std::vector<int> ids;
  for (const auto& o : g->objects) ids.push_back(o->brush->id);
  return ids;
}

std::vector<std::string> GardenTest::PlayedEffects() {
  std::vector<std::string> played;
  // TakeAudioLog empties the log, so each call covers only what was played since the previous one;
  // only "play" entries are kept.
  for (const auto& call : testing_hooks::TakeAudioLog()) {
    if (call.op == "play") played.push_back(call.path);
  }
  return played;
}
