/*
 * Builds question dialogs at one fixed panel position, placing two or three buttons when each
 * dialog is created, and keeps them in a list with at most one open dialog. Each frame,
 * TDialogsList::Check polls the open dialog's hover flags and plays the hover sound when the mouse
 * enters a button. It turns a held left button into an answer: the dialog's id for yes, its
 * negation for no and 0 for cancel. Draw paints the panel, a question picture centred across it
 * and the buttons, using the list's shared strips.
 */
#include "menus/dialogs.h"

#include "app/globals.h"
#include "platform/collision.h"
#include "platform/draw.h"
#include "platform/input.h"
#include "platform/system.h"
#include "sound/sound_engine.h"

namespace {

constexpr int kPanelX = 228;
constexpr int kPanelY = 178;

// Unlike the icon buttons, the dialog buttons test a 5x5 square reaching right and down from the
// mouse point.
bool UnderMouse(const Image& strip, int x, int y) {
  ResetCollisions(0);
  CollideImage(strip, static_cast<float>(x), static_cast<float>(y), 1, 0, 1);
  return CollideRect(static_cast<float>(MouseX()), static_cast<float>(MouseY()), 5, 5, 1, 0);
}

void UpdateHover(int& hover, bool over) {
  // The sound plays only on the frame the mouse enters, because hover still holds the previous
  // frame's state when it is tested.
  if (over && hover == 0) soundEngine->PlaySfx("przycisk");
  hover = over ? 1 : 0;
}

void DrawButton(const Image& strip, int x, int y, int hover) {
  DrawImage(strip, static_cast<float>(x), static_cast<float>(y), hover != 0 ? 1 : 0);
}

}  // namespace

std::shared_ptr<TDialog> TDialog::Create(const std::string& file, int id, int hasCancel) {
  auto dialog = std::make_shared<TDialog>();
  dialog->textImage = LoadImage(file, MASKEDIMAGE);
  dialog->id = id;
  dialog->hasCancel = hasCancel;
  dialog->x = kPanelX;
  dialog->y = kPanelY;
  const bool three = hasCancel != 0;
  // For example, with cancel, yes sits at x 348 and no at 473 from the panel's 228; without cancel
  // they sit at 403 and 578.
  dialog->yesX = dialog->x + (three ? 120 : 175);
  dialog->yesY = dialog->y + 125;
  dialog->noX = dialog->x + (three ? 245 : 350);
  dialog->noY = dialog->y + 125;
  dialog->cancelX = dialog->x + 350;
  dialog->cancelY = dialog->y + 120;
  return dialog;
}

int TDialog::Draw(const Image& panel, const Image& yes, const Image& no, const Image& cancel) {
  DrawImage(panel, static_cast<float>(x), static_cast<float>(y));
  // Integer halves truncate; the vertical anchor at four tenths of the panel may fall between pixels.
  const int textX = x + ImageWidth(panel) / 2 - ImageWidth(textImage) / 2;
  const double textY = y + 0.4 * ImageHeight(panel) - ImageHeight(textImage) / 2;
  DrawImage(textImage, static_cast<float>(textX), static_cast<float>(textY));
  DrawButton(yes, yesX, yesY, yesHover);
  DrawButton(no, noX, noY, noHover);
  if (hasCancel != 0) DrawButton(cancel, cancelX, cancelY, cancelHover);
  return 0;
}

int TDialog::Check(const Image&, const Image& yes, const Image& no, const Image& cancel) {
  UpdateHover(yesHover, UnderMouse(yes, yesX, yesY));
  UpdateHover(noHover, UnderMouse(no, noX, noY));
  // Without a cancel button this flag is forced to 0, so a stale value never counts.
  UpdateHover(cancelHover, hasCancel != 0 && UnderMouse(cancel, cancelX, cancelY));
  const bool overButton = yesHover != 0 || noHover != 0 || (cancelHover != 0 && hasCancel != 0);
  // The held state is read, so moving onto a button with the left button already down answers the
  // dialog.
  return MouseDown(1) && overButton ? 1 : 0;
}

TDialogsList::TDialogsList() {
  panelImage = LoadImage("gfx/frames/dialog.png", MASKEDIMAGE);
  yesImage = LoadAnimImage("gfx/buttons/yes.png", 91, 66, 0, 2, -1);
  noImage = LoadAnimImage("gfx/buttons/no.png", 79, 66, 0, 2, -1);
  cancelImage = LoadAnimImage("gfx/buttons/cancelDuze.png", 137, 65, 0, 2, -1);
  if (!panelImage) Notify("Nie mozna zaladowac tla dla TDialogList");
  if (!yesImage) Notify("Nie mozna zaladowac grafiki 'yes' dla TDialogList");
  if (!noImage) Notify("Nie mozna zaladowac grafiki 'no' dla TDialogList");
}

int TDialogsList::AddDialog(const std::string& file, int id, int hasCancel) {
  dialogs.push_back(TDialog::Create(file, id, hasCancel));
  return 0;
}

int TDialogsList::ShowDialog(int id) {
  // Id 0 is taken for closing, so a dialog registered with id 0 can never be opened.
  if (id == 0) {
    active = nullptr;
    return 0;
  }
  // An id no dialog has leaves the open question as it is.
  for (const auto& dialog : dialogs) {
    if (dialog->id == id) {
      active = dialog;
      break;
    }
  }
  return 0;
}

int TDialogsList::Check() {
  if (!active) return 0;
  if (active->Check(panelImage, yesImage, noImage, cancelImage) == 0) return 0;
  int answer = 0;
  // Yes is tested before no; when neither is hovered, the cancel button answered and the answer
  // stays 0.
  if (active->yesHover != 0) {
    answer = active->id;
  } else if (active->noHover != 0) {
    answer = -active->id;
  }
  active = nullptr;
  // The button that answered reads up until it is pressed again, so the press reaches nothing else.
  FlushMouse();
  return answer;
}

int TDialogsList::Draw() {
  if (active) active->Draw(panelImage, yesImage, noImage, cancelImage);
  return 0;
}
