/*
 * Runs one visit of the saves browser as a loop of frames. The constructor loads the folder into
 * the manager. Each Frame reads the bar and the keys, moves scrollRow, glides scrollY after it and
 * draws. The list and the selection live in the manager, which the preview started by View also
 * uses; Leave clears both.
 */
#include "saves/saves_browser.h"

#include "app/globals.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/input.h"
#include "platform/system.h"
#include "saves/saves_manager.h"
#include "screens/start_screen.h"
#include "shell/cursor.h"
#include "sound/sound_engine.h"

namespace {

struct BarButton {
  int x, y, width, height;
  const char* file;
  int id;
};

constexpr BarButton kButtons[] = {
    {825, 130, 76, 108, "gfx/buttons/up.png", SavesBrowser::kUp},
    {825, 535, 76, 106, "gfx/buttons/down.png", SavesBrowser::kDown},
    {685, 655, 65, 47, "gfx/buttons/load.png", SavesBrowser::kLoad},
    {260, 655, 100, 47, "gfx/buttons/cancelMale.png", SavesBrowser::kCancel},
    {478, 655, 68, 47, "gfx/buttons/view.png", SavesBrowser::kView},
};

constexpr float kFadeStep = 0.1f;
constexpr float kPanelScaleX = 0.92f;
constexpr float kPanelScaleY = 0.94f;
constexpr int kPanelX = 190;
constexpr int kPanelY = 108;

}  // namespace

SavesBrowser::SavesBrowser(TSavesManager& manager, const std::string& folder) : manager_(manager) {
  FlushKeys();
  FlushMouse();
  scrollTimer = CreateTimer(10);
  panelImg = LoadImage("gfx/frames/saveManager.png", MASKEDIMAGE);
  frameImg = LoadImage("gfx/frames/thumb2.png", MASKEDIMAGE);
  selFrameImg = LoadImage("gfx/frames/thumb1.png", MASKEDIMAGE);
  // Reset before Load, so a new visit starts at the top row with nothing selected.
  manager_.scrollRow = 0;
  manager_.selected = 0;
  for (const BarButton& button : kButtons) {
    bar.addSubMenu(button.x, button.y, button.width, button.height, button.file, button.id, 0);
  }
  manager_.Load(folder);
}

int SavesBrowser::Frame() {
  // Clicks are tested only while the grid stands still, because CheckThumbs hit-tests against the
  // resting row offset rather than scrollY.
  if (scrollingDown == 0 && scrollingUp == 0) manager_.CheckThumbs();
  const int b = bar.Check();
  if (manager_.selected != 0 && b == kLoad) {
    Choose();
    return 1;
  }
  if (b == kCancel || KeyHit(KEY_ESCAPE) != 0) {
    result = "";
    return 1;
  }
  // The preview may step the selection, so Choose takes the garden that was shown last.
  if (manager_.selected != 0 && b == kView && manager_.StartGallery() == 1) {
    Choose();
    return 1;
  }
  // A press that starts outside the grid and off the buttons must not press a button that the
  // pointer is then dragged onto.
  if (manager_.MouseInViewPort() == 0 && b == 0 && MouseDown(1)) FlushMouse();
  // A held Down key raises scrollRow once per frame until it reaches maxScrollRow. Each step
  // restarts the timer, so the glide's step grows from zero again.
  if ((KeyDown(KEY_DOWN) || b == kDown) && manager_.scrollRow < manager_.maxScrollRow) {
    soundEngine->PlaySfx("thumb");
    ++manager_.scrollRow;
    scrollingDown = 1;
    scrollingUp = 0;
    ResetTimerTicks(scrollTimer);
  }
  if ((KeyDown(KEY_UP) || b == kUp) && manager_.scrollRow > 0) {
    soundEngine->PlaySfx("thumb");
    --manager_.scrollRow;
    scrollingUp = 1;
    scrollingDown = 0;
    ResetTimerTicks(scrollTimer);
  }
  Scroll();
  // Each frame adds 0.1 to the alpha, so the panel is opaque after about ten frames.
  if (fade < 1) fade += kFadeStep;
  Draw();
  if (AppTerminate()) End();
  return 0;
}

std::string SavesBrowser::Leave() {
  manager_.selected = 0;
  manager_.saves.clear();
  // Draw leaves the alpha at fade, so it is restored to 1 before other screens draw.
  SetAlpha(1);
  FlushKeys();
  FlushMouse();
  return result;
}

void SavesBrowser::Choose() {
  const TSave& save = *manager_.saves[static_cast<std::size_t>(manager_.selected - 1)];
  result = save.file;
  manager_.loadedTitle = save.title;
}

// The step is the tick count since the scroll started, so the glide speeds up until the
// target row, where it is cut off.
void SavesBrowser::Scroll() {
  const int target = manager_.RowPitch() * manager_.scrollRow;
  if (scrollingDown == 1) {
    // Example: with RowPitch 252 (192 + 40 + 20), moving from row 0 to row 1 adds 0 for the first
    // 100 ms, then 1, 2 and so on, until scrollY passes 252 and is snapped to it.
    scrollY += TimerTicks(scrollTimer);
    if (scrollY >= target) {
      scrollY = target;
      scrollingDown = 0;
    }
  }
  if (scrollingUp == 1) {
    scrollY -= TimerTicks(scrollTimer);
    if (scrollY <= target) {
      scrollY = target;
      scrollingUp = 0;
    }
  }
}

void SavesBrowser::Draw() {
  Cls();
  SetAlpha(1);
  sScreen->Rysuj(1);
  SetAlpha(fade);
  SetScale(kPanelScaleX, kPanelScaleY);
  DrawImage(panelImg, kPanelX, kPanelY, 0);
  SetScale(1, 1);
  manager_.DrawThumbs(scrollY, frameImg, selFrameImg);
  bar.Draw();
  cursor->Draw();
  Flip(-1);
}

std::string TSavesManager::Run(const std::string& folder) {
  SavesBrowser browser(*this, folder);
  while (browser.Frame() == 0) {
  }
  return browser.Leave();
}
