// The garden being edited: the placed objects in depth order, the per-kind placement rules
// against the scene mask and the objects already placed, the shovel, and the garden file with
// its thumbnail. Works on the globals palette, bgManager, soundEngine and savesMgr. Canvas pixels.
#pragma once

#include <memory>
#include <set>
#include <string>

#include "editor/object.h"
#include "platform/image.h"
#include "platform/timer.h"

class TBrush;

// Ascending bottom edge; objects on one row keep the order in which they were added (a
// multiset inserts an equal key after the ones it holds), so an insertion neither re-sorts
// nor shifts the list.
struct ObjectOrder {
  bool operator()(const std::shared_ptr<TObject>& a, const std::shared_ptr<TObject>& b) const {
    return TObject::CompareObjects(*a, *b) < 0;
  }
};
using ObjectList = std::multiset<std::shared_ptr<TObject>, ObjectOrder>;

// A canvas point. The garden reads the pointer once per call of StateCheck and DrawCoursor and
// hands it on, so that the tests and the placement of one frame agree.
struct GardenPoint {
  int x = 0, y = 0;
};

class TGarden {
 public:
  ObjectList objects;  // rear-most first
  int leftHeld = 0;    // a once-per-press object was placed during this left press
  int rightHeld = 0;   // this right press turned or put away a brush: no removal until release
  Image cursorImage;   // the shovel
  Timer removeTimer;   // 10 Hz; at least 4 ticks between two removals

  TGarden();

  // The editor's per-frame input: placing, right clicks and removing. 1 when it acted.
  int StateCheck();
  // 1 when the point lies on an opaque pixel of the scene mask.
  int CursorCollideWithMask(GardenPoint at);
  // Places the selected brush centred on (x, y) with its sound; nothing without a brush.
  int AddObject(int x, int y);
  // all != 0 empties the garden; 0 removes the object under the shovel at `at`, paced by the
  // timer.
  int RemoveObjects(int all, GardenPoint at = {});
  // Deletes what a new ground piece or fountain centred on the point replaces.
  int RemoveCollides(const std::shared_ptr<TBrush>& b, GardenPoint at);
  // 1 when b may be placed centred on the point.
  int CanDraw(const std::shared_ptr<TBrush>& b, GardenPoint at);
  // The shovel, or the brush preview at 60% in white (allowed) or red (forbidden).
  int DrawCoursor();
  // Ground pieces, then every shadow, then the upright objects, each pass rear to front.
  int DrawObjects();
  // Writes the thumbnail and the garden file: file "" takes the first free save<n>, else the
  // base "data/save<n>" is replaced. 0 when both were written; -1 when they could not be (the
  // files that were there stay as they were; the failure is reported).
  int SaveObjects(const std::string& title, const std::string& file);
  // Reads a garden file back silently, with its scene and grass variant; no brush afterwards.
  int LoadObjects(const std::string& path);

 private:
  static GardenPoint Pointer();

  int CheckLeft(const std::shared_ptr<TBrush>& b, GardenPoint at);
  int CheckRight(const std::shared_ptr<TBrush>& b, GardenPoint at);
  // The corner at which b would be placed centred on the point.
  static GardenPoint Corner(const std::shared_ptr<TBrush>& b, GardenPoint at);
};
