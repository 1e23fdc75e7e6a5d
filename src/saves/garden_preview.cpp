#include "saves/garden_preview.h"

#include "app/globals.h"
#include "editor/background.h"
#include "editor/garden.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/input.h"
#include "platform/system.h"
#include "saves/saves_manager.h"
#include "shell/cursor.h"
#include "sound/sound_engine.h"

namespace {

struct BarButton {
  int x, y, width, height;
  const char* file;
  int id;
};

constexpr BarButton kButtons[] = {
    {660, 705, 140, 48, "gfx/buttons/next.png", GardenPreview::kNext},
    {205, 705, 134, 48, "gfx/buttons/prev.png", GardenPreview::kPrevious},
    {535, 705, 65, 47, "gfx/buttons/load.png", GardenPreview::kLoad},
    {390, 705, 100, 47, "gfx/buttons/cancelMale.png", GardenPreview::kBack},
};

}  // namespace

GardenPreview::GardenPreview(TSavesManager& manager) : manager_(manager) {
  // Arrows pressed in the browser are not steps of the preview.
  KeyStrokes(KEY_RIGHT);
  KeyStrokes(KEY_LEFT);
  ReadSelected();
  for (const BarButton& button : kButtons) {
    bar.addSubMenu(button.x, button.y, button.width, button.height, button.file, button.id, 0);
  }
}

int GardenPreview::Frame() {
  const int b = bar.Check();
  // Escape before Return: with both held the preview goes back without loading.
  if (KeyDown(KEY_ESCAPE) || b == kBack) return 1;
  // An arrow steps once per press and then at the keyboard's repeat rate while held: read by
  // its held state it would step every frame, skipping gardens in a short press.
  if (KeyStrokes(KEY_RIGHT) > 0 || b == kNext) Step(1);
  if (KeyStrokes(KEY_LEFT) > 0 || b == kPrevious) Step(-1);
  if (KeyDown(KEY_RETURN) || b == kLoad) {
    result = 1;
    return 1;
  }
  Cls();
  bgManager->DrawBackground();
  garden->DrawObjects();
  bar.Draw();
  cursor->Draw();
  Flip(-1);
  if (AppTerminate()) End();
  return 0;
}

int GardenPreview::Leave() {
  garden->RemoveObjects(1);
  FlushMouse();
  FlushKeys();
  return result;
}

void GardenPreview::Step(int by) {
  soundEngine->PlaySfx("thumb");
  const int count = static_cast<int>(manager_.saves.size());
  manager_.selected += by;
  if (manager_.selected > count) manager_.selected = 1;
  if (manager_.selected < 1) manager_.selected = count;
  ReadSelected();
}

void GardenPreview::ReadSelected() {
  garden->LoadObjects(manager_.saves[static_cast<std::size_t>(manager_.selected - 1)]->file);
}

int TSavesManager::StartGallery() {
  if (selected == 0) return 0;
  GardenPreview preview(*this);
  while (preview.Frame() == 0) {
  }
  return preview.Leave();
}
