// The garden file (title, scene, grass variant, one "id?cx?cy" line per object, CR LF each)
// and its 256x192 PNG thumbnail, both in the user data folder.
#include <cstdio>
#include <string>

#include "app/globals.h"
#include "editor/background.h"
#include "editor/garden.h"
#include "editor/palette.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/files.h"
#include "platform/pixmap.h"
#include "platform/system.h"
#include "saves/saves_manager.h"
#include "shell/utils.h"
#include "sound/sound_engine.h"

namespace {

constexpr int kThumbWidth = 256;
constexpr int kThumbHeight = 192;
constexpr int kThumbCompression = 5;

// The lowest n for which nothing at all (a file, a folder, a FIFO, a link) has either name,
// save<n>.sav or save<n>.png, so that a save never meets an odd entry on its way.
std::string FirstFreeBase() {
  for (int n = 1;; ++n) {
    const std::string base = UserDataDir() + "/save" + std::to_string(n);
    if (EntryType(base + ".sav") == FILETYPE_NONE && EntryType(base + ".png") == FILETYPE_NONE) {
      return "data/save" + std::to_string(n);
    }
  }
}

// A save that did not reach the disk must not pass for one that did. A notice cannot be shown
// over a full-screen display without ending the program, so there standard error alone tells.
int ReportUnwritten(const std::string& path) {
  const std::string message = "Nie mozna zapisac " + path;
  std::fprintf(stderr, "%s\n", message.c_str());
  std::fflush(stderr);
  if (!IsFullScreen()) Notify(message);
  return -1;
}

Pixmap Thumbnail() {
  Pixmap small = ResizePixmap(GrabPixmap(0, 0, GraphicsWidth(), GraphicsHeight()), kThumbWidth, kThumbHeight);
  // The scene covers the whole canvas: every pixel is opaque whatever the back buffer's alpha.
  if (small) {
    for (std::size_t i = 3; i < small->rgba.size(); i += 4) small->rgba[i] = 255;
  }
  return small;
}

bool WriteGardenLines(const Stream& out, const std::string& title, const ObjectList& objects) {
  bool written = WriteLine(out, title) &&
                 WriteLine(out, bgManager->current ? bgManager->current->name : "") &&
                 WriteLine(out, std::to_string(bgManager->grass));
  for (auto it = objects.begin(); written && it != objects.end(); ++it) {
    const TObject& o = **it;
    written = WriteLine(out, std::to_string(o.brush->id) + "?" + std::to_string(o.CentreX()) + "?" +
                                 std::to_string(o.CentreY()));
  }
  return written;
}

// The file's grass variant, shown again even when it is already shown. Over a full-screen
// display the notice for a variant outside 0 to 2 would end the program, so a damaged file
// opened there is told on standard error and the scene keeps its variant.
void SetGrassOf(int variant) {
  if (IsFullScreen() && (variant < 0 || variant > 2)) {
    std::fprintf(stderr, "Trawsko musi miec numery od 0 do 2\n");
    std::fflush(stderr);
    return;
  }
  bgManager->SetGrass(variant, 1);
}

// Writes the pair as one (the thumbnail first) under the base, or under the first free number
// when there is none; "" once both replaced their files, else the file that failed.
std::string WritePair(const std::string& file, const std::string& title, const Pixmap& thumbnail,
                      const ObjectList& objects) {
  const std::string dir = UserDataDir();
  // Held from the choice of the number to the last rename: another copy of the game saving at
  // the same moment waits, and never takes the same number or tidies up this save's files.
  const FolderLock hold = LockFolder(dir);
  if (!hold) return dir;
  // A save cut short earlier is completed first, so that it can never overtake this one.
  std::string failed;
  if (!FinishWrites(dir, &failed)) return failed;
  const std::string base = HomeDir() + "/tolmera/pelwyn/" + (file.empty() ? FirstFreeBase() : file);
  const Stream picture = WriteFile(base + ".png");
  if (!SavePixmapPNG(thumbnail, picture, kThumbCompression)) return base + ".png";
  const Stream garden = WriteFile(base + ".sav");
  if (!garden || !WriteGardenLines(garden, title, objects)) return base + ".sav";
  return CloseFiles({picture, garden}, &failed) ? "" : failed;
}

}  // namespace

int TGarden::SaveObjects(const std::string& title, const std::string& file) {
  Cls();
  bgManager->DrawBackground();
  DrawObjects();
  // Told once the folder is free again: a notice waits for the player.
  const std::string failed = WritePair(file, title, Thumbnail(), objects);
  return failed.empty() ? 0 : ReportUnwritten(failed);
}

int TGarden::LoadObjects(const std::string& path) {
  soundEngine->SfxOff();
  objects.clear();
  const Stream in = ReadFile(path, kGardenFileMaxBytes);
  savesMgr->loadedPath = path;
  savesMgr->loadedTitle = ReadLine(in);
  bgManager->LoadBackground(ReadLine(in));
  SetGrassOf(ToInt(ReadLine(in)));
  while (!Eof(in)) {
    const std::string line = ReadLine(in);
    const std::string rest = SecondString(line, "?");
    palette->selectBrush(ToInt(FirstString(line, "?")));
    AddObject(ToInt(FirstString(rest, "?")), ToInt(SecondString(rest, "?")));
  }
  CloseFile(in);
  palette->selectBrush(0);
  soundEngine->SfxOn();
  return 0;
}
