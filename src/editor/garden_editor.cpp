#include "editor/garden_editor.h"

#include "app/globals.h"
#include "editor/background.h"
#include "editor/garden.h"
#include "editor/help.h"
#include "editor/palette.h"
#include "menus/dialogs.h"
#include "menus/menu.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/system.h"
#include "platform/timer.h"
#include "saves/save_as_box.h"
#include "saves/saves_manager.h"
#include "shell/options.h"
#include "shell/utils.h"
#include "sound/sound_engine.h"

namespace {

constexpr int kGrassItem = -100;  // palette items -100 to -102: grass variants 0 to 2

// Dialog answers: +id yes, -id no.
constexpr int kSaveYes = 1;
constexpr int kSaveNo = -1;
constexpr int kClearYes = 2;

struct SceneRow {
  const char* folder;
  SceneSounds sounds;
};

constexpr SceneRow kSceneSounds[] = {
    {"wiocha", {"muzyka2", "wioska"}},
    {"plaza", {"muzyka3", "plaza"}},
    {"market", {"muzyka3", "market"}},
    {"plac", {"muzyka3", "plac"}},
};
constexpr SceneSounds kOtherScene = {"muzyka2", "parki"};

SceneSounds CurrentSceneSounds() { return SoundsOfScene(bgManager->current ? bgManager->current->name : ""); }

// One editor run's state.
struct EditorRun {
  int running = 1;
  int saveBoxOpen = 0;
  int helpVisible = 1;
  int lastAmbience = MilliSecs();

  void Frame() {
    if (AmbienceDue(lastAmbience, MilliSecs())) {
      soundEngine->PlaySoundPack(CurrentSceneSounds().ambience);
      lastAmbience = MilliSecs();
    }
    Draw();
    HandleInput();
  }

  void Draw() const {
    Cls();
    bgManager->DrawBackground();
    garden->DrawObjects();
    paletteMenu->Draw();
    gardenMenu->Draw();
    dialogList->Draw();
    if (helpShow != 0 && helpVisible != 0) help->Draw();
    if (saveBoxOpen == 1) saveAsBox->Draw();
    garden->DrawCoursor();
    Flip(-1);
  }

  void HandleInput() {
    // The help overlay goes with the first left press, whatever the press hits: asked before
    // any button can take the press (a taken press is flushed), so the frame drawn next is
    // the first without it.
    if (MouseDown(1)) helpVisible = 0;
    switch (dialogList->Check()) {
      case kSaveYes:
        saveBoxOpen = 1;
        saveAsBox->Open();
        break;
      case kSaveNo:
        running = 0;
        break;
      case kClearYes:
        garden->RemoveObjects(1);
        break;
      default:
        break;
    }
    // While a question or the name box is open nothing else takes input, and a close request
    // waits for a frame that gets this far.
    if (dialogList->active) return;
    if (saveBoxOpen == 1) {
      running = saveAsBox->Check();
      return;
    }
    CheckPalette();
    if (const int g = gardenMenu->Check(); g != 0) {
      dialogList->ShowDialog(g);
      palette->selectBrush(0);
    }
    garden->StateCheck();
    if (AppTerminate()) End();
  }

  static void CheckPalette() {
    const int p = paletteMenu->Check();
    if (p <= kGrassItem && bgManager->SetGrass(kGrassItem - p, 0) == 1) soundEngine->PlaySfx("trawa");
    if (p > 0) palette->selectBrush(p);
    if (p < 0) palette->selectBrush(0);
  }
};

// The opened garden's base as the garden file writer takes it: data/save3 for
// <preferences folder>/tolmera/pelwyn/data/save3.sav.
std::string BaseOf(const std::string& file) {
  const std::string root = HomeDir() + "/tolmera/pelwyn/";
  const std::string stripped = StripExt(file);
  return stripped.rfind(root, 0) == 0 ? stripped.substr(root.size()) : "data/" + StripAll(file);
}

// 0 when the garden was saved, -1 when it could not be written.
int SaveTitled(const std::string& file) {
  if (file.empty()) savesMgr->loadedTitle = "";
  if (saveAsBox->name != savesMgr->loadedTitle) return garden->SaveObjects(saveAsBox->name, "");
  return garden->SaveObjects(saveAsBox->name, BaseOf(file));
}

}  // namespace

SceneSounds SoundsOfScene(const std::string& sceneName) {
  const std::string folder = StripAll(sceneName);
  for (const SceneRow& row : kSceneSounds) {
    if (folder == row.folder) return row.sounds;
  }
  return kOtherScene;
}

int StartGarden(const std::string& file) {
  FlushMouse();
  if (file.empty()) {
    saveAsBox->name = "";
    if (bgManager->Run() == 0) return 0;
  } else {
    saveAsBox->name = savesMgr->loadedTitle;
    garden->LoadObjects(file);
  }
  soundEngine->PlayMusic(CurrentSceneSounds().music);
  EditorRun run;
  for (;;) {
    while (run.running != 0) run.Frame();
    helpShow = 0;
    if (run.saveBoxOpen != 1 || SaveTitled(file) == 0) break;
    // The garden could not be written (the failure has been reported): the player goes on
    // editing it, with the name box closed, and may save again once there is room.
    run.running = 1;
    run.saveBoxOpen = 0;
    FlushMouse();
    FlushKeys();
  }
  dialogList->ShowDialog(0);
  garden->RemoveObjects(1);
  soundEngine->PlayMusic("muzyka1");
  WriteOptions();
  return 0;
}
