// Placed objects and the garden's rules: placement between kinds, latches, the shovel and its
// timer, the hit test's edges, depth order and the pointer.
#include "editor/garden.h"

#include <gtest/gtest.h>

#include "app/globals.h"
#include "editor/palette.h"
#include "garden_fixture.h"
#include "platform/draw.h"
#include "platform/input.h"
#include "platform/testing.h"
#include "support/fixture_files.h"
#include "support/pictures.h"

namespace {

constexpr int kCentre = 500;  // well clear of the scene mask

TEST_F(GardenTest, CreateCentresThePictureWithTruncatedHalves) {
  WriteSolidPng(dir / "odd.png", 75, 51);
  WriteSolidPng(dir / "dot.png", 1, 1);
  const struct {
    const char* picture;
    int cx, cy, x, y;
  } cases[] = {{"odd.png", 100, 100, 63, 75}, {"dot.png", 100, 100, 100, 100}, {"missing.png", 7, 9, 7, 9}};
  for (const auto& c : cases) {
    auto brush = std::make_shared<TBrush>();
    brush->image = LoadImage(c.picture);
    const auto o = TObject::Create(c.cx, c.cy, brush);
    EXPECT_EQ(o->x, c.x) << c.picture;
    EXPECT_EQ(o->y, c.y) << c.picture;
    EXPECT_EQ(o->CentreX(), c.cx) << c.picture;
    EXPECT_EQ(o->CentreY(), c.cy) << c.picture;
  }
}

TEST_F(GardenTest, OverlapsFollowTheKindTable) {
  // Rows: the new brush's kind; columns: the placed object's kind.
  enum Rule { F, K, R };  // forbidden, allowed and kept, allowed and removed
  const Rule table[5][5] = {
      {F, R, R, K, K}, {F, F, F, F, F}, {F, F, F, F, F}, {K, F, F, F, F}, {K, R, R, R, F}};
  const int idOfKind[] = {kGroundId, kFlowerId, kTreeId, kGnomeId, kFountainId};
  for (int newKind = 1; newKind <= 5; ++newKind) {
    for (int placedKind = 1; placedKind <= 5; ++placedKind) {
      g->RemoveObjects(1);
      // Overlapping by half a picture: only the masks' common part counts.
      Place(idOfKind[placedKind - 1], kCentre + kBrushSize / 2, kCentre);
      palette->selectBrush(idOfKind[newKind - 1]);
      const Rule rule = table[newKind - 1][placedKind - 1];
      const std::string pair = std::to_string(newKind) + " over " + std::to_string(placedKind);
      EXPECT_EQ(g->CanDraw(palette->current, {kCentre, kCentre}), rule == F ? 0 : 1) << pair;
      g->RemoveCollides(palette->current, {kCentre, kCentre});
      EXPECT_EQ(g->objects.size(), rule == R ? 0u : 1u) << pair;
    }
  }
}

TEST_F(GardenTest, MasksThatDoNotTouchNeverForbid) {
  Place(kFountainId, kCentre + kBrushSize, kCentre);  // touching edge to edge, not overlapping
  palette->selectBrush(kFountainId);
  EXPECT_EQ(g->CanDraw(palette->current, {kCentre, kCentre}), 1);
  EXPECT_EQ(g->CanDraw(nullptr, {kCentre, kCentre}), 0);
}

TEST_F(GardenTest, TheSceneMaskForbidsAndTurnsARightClickIntoPuttingAway) {
  palette->selectBrush(kGroundId);
  const GardenPoint oneColumnOn{kMaskedStrip + kBrushSize / 2 - 1, kCentre};
  EXPECT_EQ(g->CanDraw(palette->current, oneColumnOn), 0);
  EXPECT_EQ(g->CursorCollideWithMask(oneColumnOn), 0);
  EXPECT_EQ(g->CanDraw(palette->current, {kMaskedStrip + kBrushSize / 2, kCentre}), 1);
  EXPECT_EQ(g->CursorCollideWithMask({kMaskedStrip - 1, kCentre}), 1);
  MoveTo(kMaskedStrip - 1, kCentre);
  Press(2);
  EXPECT_EQ(g->StateCheck(), 1);
  EXPECT_EQ(palette->current, nullptr);
}

TEST_F(GardenTest, RightClickTurnsAGroundPieceAndPutsOtherBrushesAway) {
  const struct {
    int id, after;
  } cases[] = {{kGroundId, kGroundTurnedId}, {kFlowerId, 0}, {kTreeId, 0}, {kGnomeId, 0}, {kFountainId, 0}};
  MoveTo(kCentre, kCentre);
  // A right click with no brush is used up there and then: it never reaches a later brush.
  Press(2);
  Release(2);
  g->StateCheck();
  palette->selectBrush(kFlowerId);
  EXPECT_EQ(g->StateCheck(), 0);
  EXPECT_EQ(palette->current->id, kFlowerId);
  for (const auto& c : cases) {
    palette->selectBrush(c.id);
    Press(2);
    EXPECT_EQ(g->StateCheck(), 1) << c.id;
    EXPECT_EQ(palette->current ? palette->current->id : 0, c.after) << c.id;
    Release(2);
    g->StateCheck();
  }
}

TEST_F(GardenTest, LeftPressPlacesOncePerPressForGroundTreesAndGnomes) {
  const struct {
    int id;
    int brushAfter;  // the selection after the first placement
  } cases[] = {{kGroundId, kGroundNextId}, {kTreeId, kTreeId}, {kGnomeId, kGnomeId}};
  for (const auto& c : cases) {
    g->RemoveObjects(1);
    palette->selectBrush(c.id);
    MoveTo(kCentre, kCentre);
    Press(1);
    EXPECT_EQ(g->StateCheck(), 1) << c.id;
    EXPECT_EQ(palette->current->id, c.brushAfter) << c.id;
    // Held and moved clear of the first: still one object.
    MoveTo(kCentre + 3 * kBrushSize, kCentre);
    g->StateCheck();
    EXPECT_EQ(Ids(), std::vector<int>{c.id}) << c.id;
    Release(1);
    g->StateCheck();
    Press(1);
    g->StateCheck();
    EXPECT_EQ(g->objects.size(), 2u) << c.id;
    Release(1);
    g->StateCheck();
  }
}

TEST_F(GardenTest, AFountainClearsWhatItCoversKeepsGroundAndIsPutAway) {
  Place(kGnomeId, kCentre, kCentre);
  Place(kGroundId, kCentre, kCentre + 5);
  Place(kFlowerId, kCentre + 30, kCentre);  // out of reach
  palette->selectBrush(kFountainId);
  MoveTo(kCentre, kCentre);
  PlayedEffects();
  Press(1);
  EXPECT_EQ(g->StateCheck(), 1);
  // Bottom edges 510 (the flower, then the fountain added after it) and 515 (the ground piece).
  EXPECT_EQ(Ids(), (std::vector<int>{kFlowerId, kFountainId, kGroundId}));
  EXPECT_EQ(palette->current, nullptr);
  // Only the placement sound: replaced objects go silently.
  EXPECT_EQ(PlayedEffects(), std::vector<std::string>{"sfx/fontanna1.wav"});
}

TEST_F(GardenTest, AHeldFlowerBrushPlantsMoreThan200MillisecondsApart) {
  palette->selectBrush(kFlowerId);
  palette->lastBlink = MilliSecs();
  Press(1);
  int x = kMaskedStrip + kBrushSize;
  std::vector<int> planted;
  // 50 ms steps over one second, moving on so that no flower blocks the next.
  for (int step = 1; step <= 20; ++step) {
    testing_hooks::AdvanceClock(50);
    MoveTo(x += kBrushSize + 2, kCentre);
    if (g->StateCheck() == 1) planted.push_back(step);
  }
  // After 250, 500, 750 and 1000 ms: 200 exactly is not enough.
  EXPECT_EQ(planted, (std::vector<int>{5, 10, 15, 20}));
  EXPECT_EQ(PlayedEffects().size(), 4u);
}

TEST_F(GardenTest, AForbiddenLeftPressStillLetsTheRightPressAct) {
  Place(kTreeId, kCentre, kCentre);
  palette->selectBrush(kFlowerId);
  MoveTo(kCentre, kCentre);
  Press(1);
  Press(2);
  EXPECT_EQ(g->StateCheck(), 1);
  EXPECT_EQ(palette->current, nullptr);
  EXPECT_EQ(g->objects.size(), 1u);
}

TEST_F(GardenTest, TheShovelRemovesOneObjectPerFourTicksWithItsSound) {
  Place(kTreeId, kCentre, kCentre);
  Place(kGnomeId, kCentre, kCentre + 2);  // further forward, under the same point
  MoveTo(kCentre, kCentre);
  PlayedEffects();
  testing_hooks::AdvanceClock(400);
  PollSystem();
  for (int tick = 0; tick < 4; ++tick) {
    testing_hooks::AdvanceClock(100);
    PollSystem();
  }
  Press(2);
  g->StateCheck();
  // The rear-most (smallest bottom edge) goes first.
  EXPECT_EQ(Ids(), std::vector<int>{kGnomeId});
  EXPECT_EQ(PlayedEffects(), std::vector<std::string>{"sfx/usowanie.wav"});
  int checks = 0;
  while (!g->objects.empty() && checks < 100) {
    testing_hooks::AdvanceClock(100);
    g->StateCheck();
    ++checks;
  }
  // Three ticks are not enough; the fourth query after the removal reaches four.
  EXPECT_EQ(checks, 4);
}

TEST_F(GardenTest, RightPressThatPutABrushAwayRemovesNothingUntilPressedAgain) {
  Place(kTreeId, kCentre, kCentre);
  palette->selectBrush(kFlowerId);
  MoveTo(kCentre, kCentre);
  testing_hooks::AdvanceClock(1000);
  Press(2);
  g->StateCheck();
  for (int frame = 0; frame < 10; ++frame) {
    testing_hooks::AdvanceClock(100);
    g->StateCheck();
  }
  EXPECT_EQ(g->objects.size(), 1u);
  Release(2);
  g->StateCheck();
  Press(2);
  g->StateCheck();
  EXPECT_TRUE(g->objects.empty());
}

TEST_F(GardenTest, TheHitTestSkipsTheLeftColumnAndTopRowAndTransparentPixels) {
  // A picture opaque only in its right half, a mask opaque everywhere.
  WriteAlphaPng(dir / "half.png", 10, 10, [](int x, int) { return x >= 5 ? 255 : 0; });
  WriteSolidPng(dir / "half-col.png", 10, 10);
  WriteSolidPng(dir / "solid.png", 10, 10);
  auto brush = std::make_shared<TBrush>();
  brush->image = LoadImage("solid.png");
  const auto solid = TObject::Create(105, 105, brush);  // corner (100, 100)
  const struct {
    int x, y, hit;
  } points[] = {{100, 105, 0}, {105, 100, 0}, {101, 101, 1}, {109, 109, 1}, {110, 105, 0}, {105, 110, 0}};
  for (const auto& p : points) EXPECT_EQ(solid->CollideWithCursor(p.x, p.y), p.hit) << p.x << "," << p.y;
  auto half = std::make_shared<TBrush>();
  half->image = LoadImage("half.png");
  half->maskImage = LoadImage("half-col.png");
  const auto o = TObject::Create(105, 105, half);
  EXPECT_EQ(o->CollideWithCursor(102, 105), 0);
  EXPECT_EQ(o->CollideWithCursor(107, 105), 1);
}

TEST_F(GardenTest, ObjectsSortByBottomEdgeAndKeepTheirOrderOnOneRow) {
  WriteSolidPng(dir / "tall.png", 10, 40);
  auto tall = std::make_shared<TBrush>();
  tall->image = LoadImage("tall.png");
  tall->id = 99;
  palette->brushes.push_back(tall);
  // Bottom edges: 510, 530, 510 (tall centred at 510 reaches down to 530), 490.
  Place(kTreeId, 300, 500);
  Place(99, 400, 510);
  Place(kGnomeId, 500, 500);
  Place(kFlowerId, 600, 480);
  EXPECT_EQ(Ids(), (std::vector<int>{kFlowerId, kTreeId, kGnomeId, 99}));
}

TEST_F(GardenTest, DrawingPutsGroundFirstThenShadowsThenUprightObjects) {
  Place(kTreeId, 300, 480);
  Place(kGroundId, 600, 520);
  Place(kGnomeId, 400, 500);
  testing_hooks::StartDrawLog();
  g->DrawObjects();
  std::vector<std::string> drawn;
  for (const auto& call : testing_hooks::TakeDrawLog()) {
    // A ground piece's shadow is an empty picture of its own, with no path.
    if (call.op == "image" && !call.image.empty()) {
      drawn.push_back(call.image.substr(call.image.rfind('/') + 1));
      EXPECT_EQ(call.alpha, 1.0f);
      EXPECT_EQ(call.blend, 3);
    }
  }
  EXPECT_EQ(drawn,
            (std::vector<std::string>{"ground.png", "tree-sh.png", "gnome-sh.png", "tree.png", "gnome.png"}));
}

TEST_F(GardenTest, ThePointerIsTheShovelOrAWhiteOrRedPreview) {
  WriteSolidPng(dir / "gfx/coursors/kursor.png", 30, 40);
  g = std::make_shared<TGarden>();
  Place(kTreeId, kCentre, kCentre);
  testing_hooks::StartDrawLog();
  const struct {
    int id, x, y;
    float drawnX, drawnY;
    int green;
    float alpha;
  } cases[] = {
      {0, 300, 300, 290, 290, 255, 1.0f},          // shovel: (W div 3, H div 4) up-left
      {kFlowerId, 300, 300, 290, 290, 255, 0.6f},  // allowed: white
      {kFlowerId, kCentre + 5, kCentre, kCentre - 5, kCentre - 10, 0, 0.6f},  // on the tree: red
  };
  for (const auto& c : cases) {
    palette->selectBrush(c.id);
    MoveTo(c.x, c.y);
    testing_hooks::TakeDrawLog();
    g->DrawCoursor();
    const auto log = testing_hooks::TakeDrawLog();
    ASSERT_EQ(log.size(), 1u) << c.id;
    EXPECT_EQ(log[0].x, c.drawnX) << c.id;
    EXPECT_EQ(log[0].y, c.drawnY) << c.id;
    EXPECT_EQ(log[0].green, c.green) << c.id;
    EXPECT_FLOAT_EQ(log[0].alpha, c.alpha) << c.id;
    int r = 0, gr = 0, b = 0;
    GetColor(r, gr, b);
    EXPECT_EQ(gr, 255);
    EXPECT_EQ(GetAlpha(), 1.0f);
  }
}

}  // namespace
