/*
 * Brings the program up and runs its top-level loop. StartUp reads the options before it opens the
 * display, because the display mode comes from them. It then builds the globals and registers
 * resources once the loader exists. MainLoop hands control back and forth between the start screen
 * and the garden editor until a leaving choice returns. The user data folder is filled from the
 * bundle only when nothing by that name exists yet.
 */
#include "app/startup.h"

#include <memory>
#include <string>

#include "app/globals.h"
#include "app/registration.h"
#include "editor/background.h"
#include "editor/garden.h"
#include "editor/garden_editor.h"
#include "editor/help.h"
#include "editor/palette.h"
#include "menus/dialogs.h"
#include "menus/menu.h"
#include "platform/display.h"
#include "platform/files.h"
#include "platform/heap.h"
#include "platform/input.h"
#include "platform/system.h"
#include "platform/timer.h"
#include "saves/save_as_box.h"
#include "saves/saves_manager.h"
#include "screens/credits.h"
#include "screens/logo.h"
#include "screens/options_screen.h"
#include "screens/start_screen.h"
#include "shell/cursor.h"
#include "shell/display.h"
#include "shell/loader.h"
#include "shell/options.h"
#include "shell/utils.h"
#include "sound/sound_engine.h"

namespace {

// A first start fills a new user data folder from the bundle's "data".
void CreateUserDataDir() {
  const std::string dir = UserDataDir();
  // Any existing entry by that name counts as present, so a user folder that is already there is
  // never overwritten by the bundle copy.
  if (FileType(dir) != FILETYPE_NONE) return;
  // When the folder cannot be created, nothing is copied and nothing is printed; start-up goes on
  // regardless.
  if (!CreateDir(dir, true)) return;
  CopyDir("data", dir);
  Print("Directory Created");
}

}  // namespace

void CreateGlobals() {
  sScreen = std::make_shared<TStartScreen>();
  savesMgr = std::make_shared<TSavesManager>();
  paletteMenu = std::make_shared<TMainMenu>();
  gardenMenu = std::make_shared<TMainMenu>();
  bgManager = std::make_shared<TBgManager>();
  palette = std::make_shared<TPalette>();
  dialogList = std::make_shared<TDialogsList>();
  garden = std::make_shared<TGarden>();
  saveAsBox = std::make_shared<TSaveAsBox>();
  soundEngine = std::make_shared<TSoundEngine>();
  cursor = std::make_shared<TCursor>();
  help = std::make_shared<THelp>();
  credits = std::make_shared<TCredits>();
}

void StartUp() {
  SetHeapPolicy();
  ChangeDir("pelwyn.app/contents/");
  SetAppTitle("Pelwyn the Verdalon");
  loader = std::make_shared<TLoader>();
  ReadOptions();
  SetGraphicsDriver(GLMax2DDriver(), 2);
  // fullScreen was set by ReadOptions above, which is why the options are read before the graphics
  // start.
  RunGraphics(fullScreen ? 1 : 0, 0);
  loader->Update();
  CreateGlobals();
  RegisterResources();
  HideMouse();
  Logo();
  CreateUserDataDir();
  // Seeding from the clock gives each run a different random sequence.
  SeedRnd(MilliSecs());
  // Applies the volumes read by ReadOptions before the first track starts.
  soundEngine->Update(soundVol, musicVol);
  soundEngine->PlayMusic("muzyka1");
}

int MainLoop() {
  for (;;) {
    // Presses left over from the previous screen are dropped so the start screen does not take
    // them as a choice.
    FlushMouse();
    FlushKeys();
    HideMouse();
    switch (sScreen->Run()) {
      case 1:
        StartGarden("");
        break;
      case 2:
        // An empty path means the saves list was left without a choice, and control returns to the
        // start screen.
        if (const std::string path = savesMgr->Run("data"); !path.empty()) StartGarden(path);
        break;
      case 3:
        Options();
        break;
      case 4:
        _OpenURL(std::string(PELWYN_MAKER_URL) + "/?id=" + portal);
        EndGraphics();
        return 0;
      case 5:
        credits->pokaz();
        break;
      case 6:
        soundEngine->StopMusic();
        EndGraphics();
        return 0;
      default:
        break;
    }
  }
}
