// The question dialogs: a shared panel with a question picture and yes, no (and cancel) buttons.
// Canvas pixels; answers are +id for yes, -id for no and 0 for cancel. Pictures that did not
// load are not drawn, and a button without its strip is never under the mouse.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/image.h"

class TDialog {
 public:
  Image textImage;
  int id = 0;
  int hasCancel = 0;  // a third button; yes and no then move left
  int x = 0;
  int y = 0;
  int yesX = 0;
  int yesY = 0;
  int yesHover = 0;
  int noX = 0;
  int noY = 0;
  int noHover = 0;
  int cancelX = 0;
  int cancelY = 0;
  int cancelHover = 0;

  static std::shared_ptr<TDialog> Create(const std::string& file, int id, int hasCancel);
  int Draw(const Image& panel, const Image& yes, const Image& no, const Image& cancel);
  // Updates the hover flags; 1 while the left button is held over a button, else 0.
  int Check(const Image& panel, const Image& yes, const Image& no, const Image& cancel);
};

class TDialogsList {
 public:
  Image panelImage;  // also drawn by the name box and the help overlay
  Image yesImage;
  Image noImage;
  Image cancelImage;
  std::vector<std::shared_ptr<TDialog>> dialogs;
  std::shared_ptr<TDialog> active;  // the open question, none when closed

  TDialogsList();  // loads the shared pictures, with a notice for each of the first three missing

  int AddDialog(const std::string& file, int id, int hasCancel);
  // 0 closes the open question; another id opens the first dialog registered with it.
  int ShowDialog(int id);
  // The answer of the open question; an answer closes it and flushes the mouse.
  int Check();
  int Draw();
};
