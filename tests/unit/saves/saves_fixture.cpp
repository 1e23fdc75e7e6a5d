/*
 * Builds, inside the temporary current folder, the pictures, sounds, font and user data folder
 * that the saved-garden tests load, then creates the shared globals that read them. SetUp writes
 * every file before creating the sound engine, background manager and palette that register those
 * files, and it points both manager and the global savesMgr at one saves manager. It starts the
 * audio log last and empties the notices, so tests see only their own effects. TearDown stops the
 * logs and drops the globals in roughly the reverse order. The helpers write numbered garden
 * files, list file names, and count thumb sounds.
 */
#include "saves_fixture.h"

#include <filesystem>

#include "app/globals.h"
#include "editor/background.h"
#include "editor/garden.h"
#include "editor/palette.h"
#include "platform/testing.h"
#include "saves/saves_manager.h"
#include "screens/start_screen.h"
#include "shell/cursor.h"
#include "shell/utils.h"
#include "sound/sound_engine.h"
#include "support/fixture_files.h"
#include "support/paths.h"

namespace {

struct Strip {
  const char* file;
  int width, height;
};

// The buttons of the browser and the preview, at their cell sizes.
constexpr Strip kStrips[] = {
    {"up", 76, 108},  {"down", 76, 106}, {"load", 65, 47},  {"cancelMale", 100, 47},
    {"view", 68, 47}, {"next", 140, 48}, {"prev", 134, 48},
};

constexpr const char* kScenes[] = {"wiocha", "plaza", "park"};

}  // namespace

void SavesTest::SetUp() {
  DisplayTest::SetUp();
  testing_hooks::CaptureNotices(true);
  for (const Strip& s : kStrips) {
    // Each strip is twice the cell width, holding two cells of the given size side by side.
    WriteSolidPng(dir / ("gfx/buttons/" + std::string(s.file) + ".png"), 2 * s.width, s.height);
  }
  for (const char* frame : {"saveManager", "thumb1", "thumb2"}) {
    WriteSolidPng(dir / ("gfx/frames/" + std::string(frame) + ".png"), 280, 206, {200, 200, 200, 255});
  }
  WriteSolidPng(dir / "gfx/coursors/kursorMain.png", 32, 32);
  // Every grass picture gets its own red: shade += 20 gives 20, 40, up to 180 across the nine
  // pictures.
  int shade = 0;
  for (const char* scene : kScenes) {
    const std::string folder = "gfx/backgrounds/" + std::string(scene);
    for (const char* grass : {"/1.jpg", "/2.jpg", "/3.jpg"}) {
      WriteSolidPng(dir / (folder + grass), 64, 48, {shade += 20, 100, 0, 255});
    }
    // The masks are fully transparent.
    WriteSolidPng(dir / (folder + "/mask.png"), 64, 48, {0, 0, 0, 0});
  }
  for (const char* picture : {"flower.png", "flower-col.png", "flower-sh.png"}) {
    WriteSolidPng(dir / ("gfx/brushes/" + std::string(picture)), 20, 20);
  }
  for (const char* effect : {"thumb", "przycisk", "kwiatek"}) {
    WriteWav(dir / ("sfx/" + std::string(effect) + ".wav"));
  }
  // The user data folder must exist, because loading from a folder that cannot be listed ends the
  // program.
  std::filesystem::create_directories(Data());
  // The captions' font, so that they are measured and drawn as in the game.
  std::filesystem::create_directories(dir / "gfx/fonts");
  std::filesystem::copy_file(BundleDir() + "/gfx/fonts/comic.ttf", dir / "gfx/fonts/comic.ttf");

  soundEngine = std::make_shared<TSoundEngine>();
  // The effects are registered by name only after the engine exists.
  for (const char* effect : {"thumb", "przycisk", "kwiatek"}) {
    soundEngine->AddSfx("sfx/" + std::string(effect) + ".wav", effect);
  }
  cursor = std::make_shared<TCursor>();
  sScreen = std::make_shared<TStartScreen>();
  bgManager = std::make_shared<TBgManager>();
  for (const char* scene : kScenes) bgManager->AddBackground("gfx/backgrounds/" + std::string(scene));
  palette = std::make_shared<TPalette>();
  palette->addBrush("gfx/brushes/flower", 21, 2, 0, 0);
  garden = std::make_shared<TGarden>();
  manager = std::make_shared<TSavesManager>();
  // The global and the fixture's pointer share one manager, so the browser and the expectations
  // see the same state.
  savesMgr = manager;
  testing_hooks::StartAudioLog();
  // Starting the audio log and emptying the notices here leave both free of anything produced
  // during setup.
  testing_hooks::TakeNotices();
  // The pointer starts away from the grid, whose pick area begins at x 237.
  MoveMouseTo(10, 10);
}

void SavesTest::TearDown() {
  testing_hooks::StopAudioLog();
  testing_hooks::CaptureNotices(false);
  savesMgr = nullptr;
  manager = nullptr;
  garden = nullptr;
  palette = nullptr;
  bgManager = nullptr;
  sScreen = nullptr;
  cursor = nullptr;
  soundEngine = nullptr;
  DisplayTest::TearDown();
}

std::string SavesTest::Data(const std::string& name) const {
  // An empty name gives the folder itself, with no trailing slash.
  return name.empty() ? UserDataDir() : UserDataDir() + "/" + name;
}

std::string SavesTest::WriteGarden(int n, const std::string& title, const std::string& scene, int grass,
                                   const std::vector<std::string>& objects, Rgba thumb) {
  const std::string base = Data("save" + std::to_string(n));
  // The lines are the title, the scene and the grass number, each ending in CR LF, followed by the
  // object lines.
  std::string text = title + "\r\n" + scene + "\r\n" + std::to_string(grass) + "\r\n";
  for (const std::string& line : objects) text += line + "\r\n";
  WriteAll(base + ".sav", text);
  // The default thumb colour has alpha 0, so by default no thumbnail is written.
  if (thumb.a != 0) WriteSolidPng(base + ".png", 256, 192, thumb);
  return base + ".sav";
}

void SavesTest::CopyFixtures(const std::string& folder) const {
  // Existing files are overwritten, so fixtures replace anything already in the folder.
  std::filesystem::copy(
      FixturesDir() + "/saves/" + folder, Data(),
      std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
}

void SavesTest::WriteGardens(int count) {
  // Files are numbered from 1, so WriteGardens(3) writes save1 to save3.
  for (int n = 1; n <= count; ++n) WriteGarden(n, "G" + std::to_string(n));
}

std::vector<std::string> SavesTest::Listed() const {
  std::vector<std::string> names;
  for (const auto& save : manager->saves)
    names.push_back(std::filesystem::path(save->file).filename().string());
  return names;
}

int SavesTest::Thumbs() {
  int count = 0;
  // TakeAudioLog empties the log, so each call counts only plays since the previous call; only
  // plays of sfx/thumb.wav are counted.
  for (const auto& call : testing_hooks::TakeAudioLog()) {
    if (call.op == "play" && call.path == "sfx/thumb.wav") ++count;
  }
  return count;
}
