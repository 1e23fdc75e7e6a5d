// Icon buttons, icon menus and button bars. Positions are canvas pixels of the buttons' top-left
// corners. A strip that does not load leaves its button registered but never drawn, hovered or
// clicked. Menus share their sub-menus and buttons by reference and keep them while they live.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/image.h"

// One button drawn from a picture strip: frame 0 normal, frame 1 hover (also the hit area),
// frame 2 an underlay drawn beneath them when threeFrames is set.
class TButton {
 public:
  Image image;
  int x = 0;
  int y = 0;
  int hover = 0;
  int visible = 0;
  int id = 0;  // 0: no id, a click reports -1
  int threeFrames = 0;

  // The button starts hidden and unhovered; a strip that does not load gives a notice.
  static std::shared_ptr<TButton> Create(int x, int y, int width, int height, const std::string& file, int id,
                                         int threeFrames);
  // Hover test and click report: id (or -1 without one) while the left button is held over it,
  // else 0. A click flushes the mouse.
  int Check();
  int onClick();
  int onMouseOver();  // the hover sound
  int Draw();
};

// One own button and, when that button has no id (a group icon), a panel of item buttons that
// is open exactly while the items are visible.
class TSubMenu {
 public:
  std::vector<std::shared_ptr<TButton>> items;
  std::shared_ptr<TButton> button;

  static std::shared_ptr<TSubMenu> Create(int x, int y, int width, int height, const std::string& file,
                                          int id, int threeFrames);
  int AddButton(int x, int y, int width, int height, const std::string& file, int id, int threeFrames);
  int Check();
  int CheckButtons();
  int HideButtons();
  int ShowButtons();
  int Draw();
};

// Sub-menus polled and drawn as one, in insertion order; at most one panel open.
class TMainMenu {
 public:
  std::vector<std::shared_ptr<TSubMenu>> subMenus;

  int addSubMenu(int x, int y, int width, int height, const std::string& file, int id, int threeFrames);
  // Adds an item to the most recently added sub-menu; ignored while there is none.
  int addSubMenuItem(int x, int y, int width, int height, const std::string& file, int id, int threeFrames);
  // The clicked button's id, -1 for a group icon or an item without id, 0 for no click.
  int Check();
  int hideAllSubmenuButtons();
  int Draw();
};
