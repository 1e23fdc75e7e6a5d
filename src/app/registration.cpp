/*
 * Registers every scene, dialog, button, palette icon, brush and sound the program loads, taking
 * each from a constant table and handing it to the global managers in table order. Palette items
 * reach brushes by id alone, so every item id above 0 must equal the id of a brush in the blocks,
 * and each ground brush's links must name other brush ids. RegisterResources is the only code that
 * reads these tables, and it advances the loader between groups.
 */
#include "app/registration.h"

#include <vector>

#include "app/globals.h"
#include "editor/background.h"
#include "editor/palette.h"
#include "menus/dialogs.h"
#include "menus/menu.h"
#include "shell/loader.h"
#include "sound/sound_engine.h"

namespace {

// A picture with its rectangle (x, y, w, h), its image file and the id handed on to the menu; used
// for the garden buttons and the palette icons and items.
struct ButtonRow {
  int x, y, w, h;
  const char* file;
  int id;
};

// A palette group: its icon (id 0, a group) and the items of its panel. Every palette strip has
// the underlay frame.
struct PaletteGroup {
  // Registered with addSubMenu, always with id 0.
  ButtonRow icon;
  // Registered after the icon with addSubMenuItem, in table order.
  std::vector<ButtonRow> items;
};

// base is a path without an extension, and id is what palette items and other brushes refer to.
// Every brush that is not ground (kind 1) has 0 in both alternateId and rotateId.
struct BrushRow {
  const char* base;
  int id, kind, alternateId, rotateId;
};

// For the sound packs, file is a folder rather than a single file.
struct SoundRow {
  const char* file;
  const char* name;
};

// Folders given to the background manager; a save names its scene by this same path, as
// "gfx/backgrounds/park" in the saves the benches write.
const char* const kScenes[] = {"gfx/backgrounds/wiocha", "gfx/backgrounds/plaza", "gfx/backgrounds/park"};

// Garden menu buttons, with ids 2 and 1. Their last argument to addSubMenu is 0, where every
// palette strip passes 1.
const ButtonRow kGardenButtons[] = {
    {813, 720, 192, 45, "gfx/buttons/cleanScreen.png", 2},
    {5, 720, 197, 45, "gfx/buttons/backToMenu.png", 1},
};

// Item ids: above 0 a brush, -100 - n grass variant n, 0 a picture-only item. The two
// picture-only items of the small flowers lie over items added before them.
const PaletteGroup kPaletteGroups[] = {
    {{857, 253, 137, 110, "gfx/icons/fontanny.png", 0},
     {{20, 315, 184, 144, "gfx/icons/fontanna1.png", 5},
      {64, 453, 133, 125, "gfx/icons/fontanna2.png", 6},
      {13, 568, 130, 120, "gfx/icons/fontanna3.png", 7}}},
    {{886, 488, 121, 94, "gfx/icons/krasnale.png", 0},
     {{52, 398, 62, 75, "gfx/icons/krasnal1.png", 1},
      {116, 464, 65, 75, "gfx/icons/krasnal2.png", 2},
      {26, 511, 68, 77, "gfx/icons/krasnal3.png", 3},
      {64, 595, 79, 80, "gfx/icons/krasnal4.png", 4}}},
    {{778, 238, 87, 80, "gfx/icons/krzaczki.png", 0},
     {{93, 243, 79, 111, "gfx/icons/krzaczek1.png", 8},
      {25, 313, 81, 106, "gfx/icons/krzaczek2.png", 9},
      {148, 309, 83, 94, "gfx/icons/krzaczek3.png", 10},
      {88, 362, 78, 88, "gfx/icons/krzaczek4.png", 11},
      {14, 428, 112, 100, "gfx/icons/krzaczek5.png", 12},
      {127, 419, 82, 93, "gfx/icons/krzaczek6.png", 13},
      {4, 543, 92, 93, "gfx/icons/krzaczek7.png", 14},
      {88, 506, 108, 77, "gfx/icons/krzaczek8.png", 15},
      {49, 601, 104, 104, "gfx/icons/krzaczek9.png", 16}}},
    {{865, 537, 163, 153, "gfx/icons/kupy.png", 0},
     {{106, 328, 120, 76, "gfx/icons/kupa1.png", 53},
      {7, 404, 130, 96, "gfx/icons/kupa2.png", 44},
      {80, 477, 121, 101, "gfx/icons/kupa3.png", 38},
      {0, 549, 144, 137, "gfx/icons/kupa4.png", 57}}},
    {{840, 330, 81, 81, "gfx/icons/kwiatki.png", 0},
     {{97, 334, 74, 74, "gfx/icons/kwiatek1.png", 21},
      {15, 397, 85, 83, "gfx/icons/kwiatek2.png", 22},
      {125, 400, 85, 80, "gfx/icons/kwiatek3.png", 23},
      {9, 616, 67, 72, "gfx/icons/kwiatek4.png", 24},
      {79, 657, 63, 68, "gfx/icons/kwiatek5.png", 25},
      {65, 467, 37, 46, "gfx/icons/kwiatek6.png", 26},
      {107, 468, 46, 43, "gfx/icons/kwiatek7.png", 27},
      {32, 537, 47, 49, "gfx/icons/kwiatek8.png", 28},
      {75, 552, 36, 46, "gfx/icons/kwiatek9.png", 29},
      {111, 559, 38, 50, "gfx/icons/kwiatek10.png", 30},
      {60, 491, 97, 37, "gfx/icons/kwiatek6-7.png", 0},
      {28, 556, 128, 69, "gfx/icons/kwiatek8-9-10.png", 0}}},
    {{836, 132, 126, 123, "gfx/icons/kwiaty.png", 0},
     {{91, 295, 130, 102, "gfx/icons/kwiat1.png", 31},
      {14, 391, 87, 80, "gfx/icons/kwiat2.png", 32},
      {65, 417, 122, 135, "gfx/icons/kwiat3.png", 33},
      {9, 569, 131, 97, "gfx/icons/kwiat4.png", 34}}},
    {{840, 380, 175, 114, "gfx/icons/wozki.png", 0},
     {{58, 291, 166, 104, "gfx/icons/wozek1.png", -100},
      {9, 387, 187, 156, "gfx/icons/wozek2.png", -101},
      {2, 538, 162, 159, "gfx/icons/wozek3.png", -102}}},
};

// Six blocks, each followed by a loading step. Ground pieces link to their next variant and to
// their turned counterpart; the links form the cycles the garden walks through.
const std::vector<BrushRow> kBrushBlocks[] = {
    {{"gfx/brushes/fontanna3", 5, 5, 0, 0},
     {"gfx/brushes/fontanna1", 6, 5, 0, 0},
     {"gfx/brushes/fontanna2", 7, 5, 0, 0}},
    {{"gfx/brushes/krasnal3", 1, 4, 0, 0},
     {"gfx/brushes/krasnal1", 2, 4, 0, 0},
     {"gfx/brushes/krasnal2", 3, 4, 0, 0},
     {"gfx/brushes/krasnal4", 4, 4, 0, 0}},
    {{"gfx/brushes/drzewko6", 8, 3, 0, 0},
     {"gfx/brushes/drzewko1", 9, 3, 0, 0},
     {"gfx/brushes/drzewko22", 10, 3, 0, 0},
     {"gfx/brushes/drzewko5", 11, 3, 0, 0},
     {"gfx/brushes/krzew czerw1", 12, 3, 0, 0},
     {"gfx/brushes/krzew4", 13, 3, 0, 0},
     {"gfx/brushes/drzewko4", 14, 3, 0, 0},
     {"gfx/brushes/drzewko3", 15, 3, 0, 0},
     {"gfx/brushes/krzew3", 16, 3, 0, 0}},
    {{"gfx/brushes/kamyki1", 38, 1, 39, 41},
     {"gfx/brushes/kamyki2", 39, 1, 40, 41},
     {"gfx/brushes/kamyki3", 40, 1, 38, 41},
     {"gfx/brushes/kamyki1alt", 41, 1, 42, 38},
     {"gfx/brushes/kamyki2alt", 42, 1, 43, 38},
     {"gfx/brushes/kamyki3alt", 43, 1, 41, 38},
     {"gfx/brushes/1psk", 44, 1, 45, 48},
     {"gfx/brushes/2psk", 45, 1, 46, 48},
     {"gfx/brushes/3psk", 46, 1, 47, 48},
     {"gfx/brushes/4psk", 47, 1, 44, 48},
     {"gfx/brushes/1pskalt", 48, 1, 49, 44},
     {"gfx/brushes/2pskalt", 49, 1, 50, 44},
     {"gfx/brushes/3pskalt", 50, 1, 51, 44},
     {"gfx/brushes/4pskalt", 51, 1, 48, 44},
     {"gfx/brushes/1drozkibrush1", 53, 1, 54, 55},
     {"gfx/brushes/2drozkibrush1", 54, 1, 53, 55},
     {"gfx/brushes/1drozkibrush1alt", 55, 1, 56, 53},
     {"gfx/brushes/2drozkibrush1alt", 56, 1, 55, 53},
     {"gfx/brushes/kamienista", 57, 1, 0, 58},
     {"gfx/brushes/kamienistaalt", 58, 1, 0, 57}},
    {{"gfx/brushes/bukiet1", 21, 2, 0, 0},
     {"gfx/brushes/bukiet3", 22, 2, 0, 0},
     {"gfx/brushes/bukiet2", 23, 2, 0, 0},
     {"gfx/brushes/kwiat13", 24, 2, 0, 0},
     {"gfx/brushes/kwiat12", 25, 2, 0, 0},
     {"gfx/brushes/kwiat3", 26, 2, 0, 0},
     {"gfx/brushes/kwiat1", 27, 2, 0, 0},
     {"gfx/brushes/kwiat4", 28, 2, 0, 0},
     {"gfx/brushes/kwiat9", 29, 2, 0, 0},
     {"gfx/brushes/kwiat8", 30, 2, 0, 0}},
    {{"gfx/brushes/krzew2", 31, 3, 0, 0},
     {"gfx/brushes/krzew1", 32, 3, 0, 0},
     {"gfx/brushes/slonek", 33, 3, 0, 0},
     {"gfx/brushes/biale_kwiaty", 34, 3, 0, 0}},
};

// Thirteen effects, each registered under the name in its second column, which need not match the
// file ("intro" for sfx/intr.ogg).
const SoundRow kEffects[] = {
    {"sfx/droga.ogg", "droga"},         {"sfx/fontanna1.ogg", "fontanna1"},
    {"sfx/fontanna2.ogg", "fontanna2"}, {"sfx/fontanna3.ogg", "fontanna3"},
    {"sfx/krasnal.ogg", "krasnal"},     {"sfx/krzaczki.ogg", "krzaczek"},
    {"sfx/krzew.ogg", "krzew"},         {"sfx/kwiatki.ogg", "kwiatek"},
    {"sfx/przycisk.ogg", "przycisk"},   {"sfx/thumb.ogg", "thumb"},
    {"sfx/trawa.ogg", "trawa"},         {"sfx/usowanie.ogg", "usowanie"},
    {"sfx/intr.ogg", "intro"},
};

// Three music tracks, registered with AddMusic.
const SoundRow kMusic[] = {
    {"sfx/music1.ogg", "muzyka1"},
    {"sfx/music2.ogg", "muzyka2"},
    {"sfx/music3.ogg", "muzyka3"},
};

// Five sound-pack folders, registered with AddSoundPack.
const SoundRow kSoundPacks[] = {
    {"sfx/parki", "parki"},   {"sfx/market", "market"}, {"sfx/plaza", "plaza"},
    {"sfx/wioska", "wioska"}, {"sfx/plac", "plac"},
};

}  // namespace

// Needs loader, bgManager, dialogList, gardenMenu, paletteMenu, palette and soundEngine created
// beforehand, since it calls each through its pointer. It calls loader->Update() 18 times: once at
// the start, once each after the scenes, the dialogs and the garden buttons, once per palette
// group (7) and brush block (6), and once after all sounds.
void RegisterResources() {
  loader->Update();

  for (const char* scene : kScenes) bgManager->AddBackground(scene);
  loader->Update();

  dialogList->AddDialog("gfx/text/clear.png", 2, 0);
  dialogList->AddDialog("gfx/text/save.png", 1, 1);
  loader->Update();

  for (const ButtonRow& b : kGardenButtons) gardenMenu->addSubMenu(b.x, b.y, b.w, b.h, b.file, b.id, 0);
  loader->Update();

  // Item ids follow brush ids, not file names. The item krasnal1.png carries id 1, which the
  // blocks give to gfx/brushes/krasnal3. The four kupa items carry 53, 44, 38 and 57, the first
  // brush of each ground cycle.
  for (const PaletteGroup& group : kPaletteGroups) {
    const ButtonRow& icon = group.icon;
    paletteMenu->addSubMenu(icon.x, icon.y, icon.w, icon.h, icon.file, icon.id, 1);
    for (const ButtonRow& item : group.items) {
      paletteMenu->addSubMenuItem(item.x, item.y, item.w, item.h, item.file, item.id, 1);
    }
    loader->Update();
  }

  // Every link names a brush in the same block. For example, kamyki1 (38) steps 38→39→40→38 and
  // turns to 41, whose cycle 41→42→43→41 turns back to 38. kamienista (57) has no next variant and
  // turns to 58, which turns back to 57.
  for (const auto& block : kBrushBlocks) {
    for (const BrushRow& b : block) palette->addBrush(b.base, b.id, b.kind, b.alternateId, b.rotateId);
    loader->Update();
  }

  // Effects, then music, then sound packs, with one loader step for all three tables.
  for (const SoundRow& s : kEffects) soundEngine->AddSfx(s.file, s.name);
  for (const SoundRow& s : kMusic) soundEngine->AddMusic(s.file, s.name);
  for (const SoundRow& s : kSoundPacks) soundEngine->AddSoundPack(s.file, s.name);
  loader->Update();
}
