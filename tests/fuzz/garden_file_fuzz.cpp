// Fuzz target of the garden file reader: every input is a garden file that TGarden::LoadObjects
// reads into the one garden, which the editor then uses as after opening it: every brush is
// tested at the pointer and placed there where the rules allow, and every object gets the
// removal test. The globals it needs are a small fixture in a temporary folder that becomes
// the current directory: the three scenes under their registered names and brushes of every
// kind under their registered ids, one of them without pictures.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/globals.h"
#include "editor/background.h"
#include "editor/garden.h"
#include "editor/palette.h"
#include "platform/testing.h"
#include "saves/saves_manager.h"
#include "sound/sound_engine.h"
#include "support/fixture_files.h"
#include "support/pictures.h"
#include "support/platform_once.h"
#include "support/temp_dir.h"

namespace {

struct BrushRow {
  const char* base;
  int id, kind, alternateId, rotateId, width, height;
};

// Odd and even sizes, so that the truncated halves of the corner matter.
constexpr BrushRow kBrushes[] = {
    {"fontanna3", 5, 5, 0, 0, 245, 177}, {"krasnal3", 1, 4, 0, 0, 77, 93},
    {"drzewko6", 8, 3, 0, 0, 176, 215},  {"kamyki1", 38, 1, 39, 41, 96, 72},
    {"kamyki2", 39, 1, 38, 41, 96, 72},  {"kamyki1alt", 41, 1, 0, 38, 72, 96},
    {"bukiet1", 21, 2, 0, 0, 95, 73},    {"missing", 33, 3, 0, 0, 0, 0},
};

constexpr const char* kScenes[] = {"gfx/backgrounds/wiocha", "gfx/backgrounds/plaza", "gfx/backgrounds/park"};

constexpr int kFountain = 5;
constexpr int kPointerX = 512;
constexpr int kPointerY = 400;

// An oval: the pictures have transparent corners, the masks a smaller oval.
std::uint8_t Oval(int x, int y, int width, int height, double scale) {
  const double dx = (x + 0.5 - width / 2.0) / (width / 2.0 * scale);
  const double dy = (y + 0.5 - height / 2.0) / (height / 2.0 * scale);
  return dx * dx + dy * dy <= 1 ? 255 : 0;
}

void WriteBrush(const TempDir& dir, const BrushRow& row) {
  if (row.width == 0) return;
  const std::string base = dir / (std::string("gfx/brushes/") + row.base);
  const int w = row.width, h = row.height;
  WriteAlphaPng(base + ".png", w, h, [w, h](int x, int y) { return Oval(x, y, w, h, 1.0); });
  WriteAlphaPng(base + "-col.png", w, h, [w, h](int x, int y) { return Oval(x, y, w, h, 0.6); });
  if (row.kind != kGroundPiece) WriteSolidPng(base + "-sh.png", w, h, {0, 0, 0, 96});
}

// Scene pictures are tiny: the reader loads them anew for every input. The mask covers the
// canvas' top-left corner only.
void WriteScene(const TempDir& dir, const std::string& name) {
  for (const char* grass : {"/1.jpg", "/2.jpg", "/3.jpg"}) WriteSolidPng(dir / (name + grass), 8, 6);
  WriteAlphaPng(dir / (name + "/mask.png"), 64, 48, [](int x, int) { return x < 32 ? 255 : 0; });
}

struct Fixture {
  TempDir dir;
  std::string file = dir / "save1.sav";

  Fixture() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    StartPlatformOnce();
    testing_hooks::CaptureNotices(true);
    for (const BrushRow& row : kBrushes) WriteBrush(dir, row);
    for (const char* scene : kScenes) WriteScene(dir, scene);
    // And stays there: the reader loads the scenes by their relative names.
    std::filesystem::current_path(dir.path());
    savesMgr = std::make_shared<TSavesManager>();
    bgManager = std::make_shared<TBgManager>();
    palette = std::make_shared<TPalette>();
    garden = std::make_shared<TGarden>();
    soundEngine = std::make_shared<TSoundEngine>();
    for (const char* scene : kScenes) bgManager->AddBackground(scene);
    for (const BrushRow& row : kBrushes) {
      palette->addBrush(std::string("gfx/brushes/") + row.base, row.id, row.kind, row.alternateId,
                        row.rotateId);
    }
  }
};

std::size_t CountLines(const std::uint8_t* data, std::size_t size) {
  std::size_t lines = 1;
  for (std::size_t i = 0; i < size; ++i) lines += data[i] == '\n' || data[i] == 0;
  return lines;
}

// What must hold after any read: effects back on, no brush selected, the file's path kept, a
// scene shown at a valid grass variant, and never more objects than the file has lines.
void CheckAfterReading(const Fixture& fixture, std::size_t lines) {
  if (soundEngine->sfxEnabled != 1 || palette->current || savesMgr->loadedPath != fixture.file ||
      !bgManager->current || bgManager->grass < 0 || bgManager->grass > 2 || garden->objects.size() > lines) {
    std::abort();
  }
}

// A click with the brush at the pointer, as the editor handles it.
void PlaceWherePossible(const std::shared_ptr<TBrush>& brush) {
  const GardenPoint at{kPointerX, kPointerY};
  if (garden->CanDraw(brush, at) != 1) return;
  if (brush->kind == kGroundPiece || brush->kind == kFountain) garden->RemoveCollides(brush, at);
  palette->selectBrush(brush->id);
  garden->AddObject(kPointerX, kPointerY);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const Fixture fixture;
  WriteAll(fixture.file, std::string(reinterpret_cast<const char*>(data), size));
  garden->LoadObjects(fixture.file);
  CheckAfterReading(fixture, CountLines(data, size));
  for (const auto& brush : palette->brushes) PlaceWherePossible(brush);
  palette->selectBrush(0);
  for (const auto& object : garden->objects) object->CollideWithCursor(kPointerX, kPointerY);
  testing_hooks::TakeNotices();
  return 0;
}
