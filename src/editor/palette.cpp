/*
 * Creates brushes from a picture base name and keeps them in the palette, whose selection is
 * looked up by id. The alternate and rotate links select another brush through that same lookup.
 * blink throttles a repeated action by the millisecond clock, and lastBlink is its only state.
 */
#include "editor/palette.h"

#include "platform/system.h"
#include "platform/timer.h"

namespace {

constexpr int kBlinkInterval = 200;

}  // namespace

std::shared_ptr<TBrush> TBrush::Create(const std::string& base, int id, int kind, int alternateId,
                                       int rotateId) {
  auto brush = std::make_shared<TBrush>();
  brush->id = id;
  brush->kind = kind;
  // Only ground pieces get the links; for every other kind they stay 0, so alternateBrush and
  // rotateBrush do nothing for those brushes.
  if (kind == kGroundPiece) {
    brush->alternateId = alternateId;
    brush->rotateId = rotateId;
    // Ground pieces lie flat and cast no shadow: no file is read.
    brush->shadowImage = CreateImage(0, 0, 1, -1);
  } else {
    brush->shadowImage = LoadImage(base + "-sh.png", -1);
  }
  brush->image = LoadImage(base + ".png", -1);
  brush->maskImage = LoadImage(base + "-col.png", -1);
  if (!brush->image) Notify("Nie mozna zaladowac bitmapy dla " + base);
  if (!brush->shadowImage) Notify("Nie mozna zaladowac cienia dla " + base);
  if (!brush->maskImage) Notify("Nie mozna zaladowac maski dla " + base);
  return brush;
}

int TPalette::addBrush(const std::string& base, int id, int kind, int alternateId, int rotateId) {
  brushes.push_back(TBrush::Create(base, id, kind, alternateId, rotateId));
  return 0;
}

int TPalette::selectBrush(int id) {
  // Cleared first, so an id below 1 or an unknown id leaves no brush selected rather than the
  // previous one.
  current = nullptr;
  if (id < 1) return 0;
  for (const auto& brush : brushes) {
    if (brush->id == id) {
      current = brush;
      break;
    }
  }
  return 0;
}

int TPalette::alternateBrush(const std::shared_ptr<TBrush>& b) {
  if (b && b->alternateId != 0) selectBrush(b->alternateId);
  return 0;
}

int TPalette::rotateBrush(const std::shared_ptr<TBrush>& b) {
  if (b && b->rotateId != 0) selectBrush(b->rotateId);
  return 0;
}

int TPalette::blink() {
  const int now = MilliSecs();
  // Exactly 200 ms since the last 1 still answers 0, and lastBlink moves only when 1 is returned.
  if (MilliSecsBetween(lastBlink, now) <= kBlinkInterval) return 0;
  lastBlink = now;
  return 1;
}
