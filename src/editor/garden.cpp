/*
 * Turns mouse input into changes to the placed objects and draws them. StateCheck reads the
 * pointer once per call. It passes a left press to CheckLeft and a right click to CheckRight. A
 * held right press with no brush goes to RemoveObjects. CanDraw and RemoveCollides test mask
 * images at the corner where the brush would sit centred on the pointer, and the overlap table
 * decides each pair. The depth-ordered multiset is painted by DrawObjects in three passes.
 */
#include "editor/garden.h"

#include "app/globals.h"
#include "editor/background.h"
#include "editor/palette.h"
#include "platform/collision.h"
#include "platform/draw.h"
#include "platform/input.h"
#include "sound/garden_sound.h"
#include "sound/sound_engine.h"

namespace {

// Brush kinds.
constexpr int kFlower = 2;
constexpr int kTree = 3;
constexpr int kGnome = 4;
constexpr int kFountain = 5;

// At 10 Hz this keeps held-button removals at least 0.4 s apart.
constexpr int kRemovalTicks = 4;

enum class Overlap { kForbidden, kKept, kRemoved };

// What happens when the mask of a new brush (row) overlaps that of a placed object (column);
// kinds 1 to 5, ground piece, flower, tree or shrub, gnome, fountain.
constexpr Overlap kRules[5][5] = {
    {Overlap::kForbidden, Overlap::kRemoved, Overlap::kRemoved, Overlap::kKept, Overlap::kKept},
    {Overlap::kForbidden, Overlap::kForbidden, Overlap::kForbidden, Overlap::kForbidden, Overlap::kForbidden},
    {Overlap::kForbidden, Overlap::kForbidden, Overlap::kForbidden, Overlap::kForbidden, Overlap::kForbidden},
    {Overlap::kKept, Overlap::kForbidden, Overlap::kForbidden, Overlap::kForbidden, Overlap::kForbidden},
    {Overlap::kKept, Overlap::kRemoved, Overlap::kRemoved, Overlap::kRemoved, Overlap::kForbidden},
};

Overlap RuleFor(int newKind, int placedKind) {
  // A kind outside 1 to 5 on either side counts as forbidden against any overlap.
  if (newKind < 1 || newKind > 5 || placedKind < 1 || placedKind > 5) return Overlap::kForbidden;
  return kRules[newKind - 1][placedKind - 1];
}

bool MasksOverlap(const TBrush& b, int x, int y, const TObject& o) {
  return ImagesCollide(b.maskImage, static_cast<float>(x), static_cast<float>(y), 0, o.brush->maskImage,
                       static_cast<float>(o.x), static_cast<float>(o.y), 0);
}

}  // namespace

TGarden::TGarden() {
  cursorImage = LoadImage("gfx/coursors/kursor.png", 0);
  removeTimer = CreateTimer(10);
}

GardenPoint TGarden::Pointer() { return {MouseX(), MouseY()}; }

GardenPoint TGarden::Corner(const std::shared_ptr<TBrush>& b, GardenPoint at) {
  // Worked example: a 64x48 image at pointer 300,200 gets its corner at 268,176.
  return {at.x - ImageWidth(b->image) / 2, at.y - ImageHeight(b->image) / 2};
}

int TGarden::StateCheck() {
  // One position for the whole call: the object goes where the placement test allowed it.
  const GardenPoint at = Pointer();
  // The held flags clear only on release, so one press places at most one tree, gnome or ground
  // piece.
  if (!MouseDown(1)) leftHeld = 0;
  if (!MouseDown(2)) rightHeld = 0;
  const auto b = palette->current;
  // When CheckLeft does nothing, the right-button handling below still runs in the same call.
  if (MouseDown(1) && b && CheckLeft(b, at)) return 1;
  if (CheckRight(palette->current, at)) return 1;
  // rightHeld stays 1 after CheckRight turned or dropped a brush, so that same press never starts
  // removing. Without a brush, removal is attempted every frame while held, paced by the timer.
  if (MouseDown(2) && rightHeld == 0) {
    if (!palette->current) RemoveObjects(0, at);
    return 1;
  }
  return 0;
}

int TGarden::CheckLeft(const std::shared_ptr<TBrush>& b, GardenPoint at) {
  switch (b->kind) {
    case kGroundPiece:
      if (CanDraw(b, at) != 1 || leftHeld != 0) return 0;
      RemoveCollides(b, at);
      AddObject(at.x, at.y);
      palette->alternateBrush(b);
      leftHeld = 1;
      return 1;
    case kFlower:
      // Flowers have no leftHeld check: each frame with blink() giving 1 while the button is held
      // places another.
      if (CanDraw(b, at) != 1 || palette->blink() != 1) return 0;
      AddObject(at.x, at.y);
      return 1;
    case kTree:
    case kGnome:
      if (CanDraw(b, at) != 1 || leftHeld != 0) return 0;
      AddObject(at.x, at.y);
      leftHeld = 1;
      return 1;
    case kFountain:
      if (CanDraw(b, at) != 1) return 0;
      RemoveCollides(b, at);
      AddObject(at.x, at.y);
      // A fountain puts the brush away after a single placement.
      palette->selectBrush(0);
      return 1;
    default:
      return 0;
  }
}

int TGarden::CheckRight(const std::shared_ptr<TBrush>& b, GardenPoint at) {
  // Asked in every call, so a right press made without a brush is used up here too.
  if (MouseHit(2) <= 0 || !b) return 0;
  // A right click on a ground piece away from the mask turns it; over the mask, or for any other
  // kind, the brush is put away.
  if (b->kind == kGroundPiece && CursorCollideWithMask(at) == 0) {
    palette->rotateBrush(b);
  } else {
    palette->selectBrush(0);
  }
  rightHeld = 1;
  return 1;
}

int TGarden::CursorCollideWithMask(GardenPoint at) {
  ResetCollisions(0);
  CollideImage(bgManager->mask, 0, 0, 0, 0, 1);
  return CollideRect(static_cast<float>(at.x), static_cast<float>(at.y), 1, 1, 1, 0) ? 1 : 0;
}

int TGarden::AddObject(int x, int y) {
  const auto b = palette->current;
  if (!b) return 0;
  PlayGardenSound(b->id);
  objects.insert(TObject::Create(x, y, b));
  return 0;
}

int TGarden::RemoveObjects(int all, GardenPoint at) {
  if (all != 0) {
    objects.clear();
    return 0;
  }
  if (TimerTicks(removeTimer) < kRemovalTicks) return 0;
  // The set runs rear-most first, so the rear-most object under the shovel is the one removed.
  for (auto it = objects.begin(); it != objects.end(); ++it) {
    if ((*it)->CollideWithCursor(at.x, at.y) == 1) {
      objects.erase(it);
      // The timer is reset only after a removal, so the next one needs 4 more ticks.
      ResetTimerTicks(removeTimer);
      soundEngine->PlaySfx("usowanie");
      // Returning at once also avoids using the erased iterator.
      return 0;
    }
  }
  return 0;
}

int TGarden::RemoveCollides(const std::shared_ptr<TBrush>& b, GardenPoint at) {
  if (!b) return 0;
  const GardenPoint p = Corner(b, at);
  for (auto it = objects.begin(); it != objects.end();) {
    const TObject& o = **it;
    if (MasksOverlap(*b, p.x, p.y, o) && RuleFor(b->kind, o.brush->kind) == Overlap::kRemoved) {
      // erase returns the following element, keeping the loop valid while removing.
      it = objects.erase(it);
    } else {
      ++it;
    }
  }
  return 0;
}

int TGarden::CanDraw(const std::shared_ptr<TBrush>& b, GardenPoint at) {
  if (!b) return 0;
  const GardenPoint p = Corner(b, at);
  // Any overlap with the scene mask forbids placement whatever the brush kind.
  if (ImagesCollide(b->maskImage, static_cast<float>(p.x), static_cast<float>(p.y), 0, bgManager->mask, 0, 0,
                    0)) {
    return 0;
  }
  for (const auto& o : objects) {
    if (MasksOverlap(*b, p.x, p.y, *o) && RuleFor(b->kind, o->brush->kind) == Overlap::kForbidden) return 0;
  }
  return 1;
}

int TGarden::DrawCoursor() {
  SetBlend(ALPHABLEND);
  const auto b = palette->current;
  const GardenPoint at = Pointer();
  if (!b) {
    SetAlpha(1);
    DrawImage(cursorImage, static_cast<float>(at.x - ImageWidth(cursorImage) / 3),
              static_cast<float>(at.y - ImageHeight(cursorImage) / 4), 0);
  } else {
    SetAlpha(0.6f);
    if (CanDraw(b, at) == 1) {
      SetColor(255, 255, 255);
    } else {
      SetColor(255, 0, 0);
    }
    const GardenPoint p = Corner(b, at);
    DrawImage(b->image, static_cast<float>(p.x), static_cast<float>(p.y), 0);
  }
  // Alpha and colour are restored so later drawing is not faded or tinted red.
  SetAlpha(1);
  SetColor(255, 255, 255);
  return 0;
}

int TGarden::DrawObjects() {
  for (const auto& o : objects) {
    if (o->brush->kind == kGroundPiece) o->paintObject(0);
  }
  // Shadows fall over every ground piece yet stay beneath every upright object.
  for (const auto& o : objects) o->paintObject(1);
  for (const auto& o : objects) {
    if (o->brush->kind != kGroundPiece) o->paintObject(0);
  }
  return 0;
}
