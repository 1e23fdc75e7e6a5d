/*
 * Brings the program up for benchmarks in the order its start-up needs, and draws one editor frame
 * from the registered globals.
 */
#include "common/started_game.h"

#include <filesystem>
#include <memory>

#include "app/globals.h"
#include "app/registration.h"
#include "app/startup.h"
#include "editor/background.h"
#include "editor/garden.h"
#include "menus/dialogs.h"
#include "menus/menu.h"
#include "platform/platform.h"
#include "platform/testing.h"
#include "shell/loader.h"

void StartGame(int argc, char** argv, bool heapPolicy) {
  StartPlatform(argc, argv);
  if (heapPolicy) SetHeapPolicy();
  // The bundle becomes the working folder before registration, so resources load from it.
  std::filesystem::current_path(PELWYN_BUNDLE_DIR);
  testing_hooks::CaptureNotices(true);
  testing_hooks::UseVirtualClock(true);
  Graphics(1024, 768, 0, 60, 0);
  loader = std::make_shared<TLoader>();
  // Set before the globals are created and registered.
  loader->progress = 1;
  CreateGlobals();
  RegisterResources();
}

void EditorFrame() {
  // Stands for the frame's input query.
  MouseDown(1);
  Cls();
  bgManager->DrawBackground();
  garden->DrawObjects();
  paletteMenu->Draw();
  gardenMenu->Draw();
  dialogList->Draw();
  garden->DrawCoursor();
  Flip(-1);
}
