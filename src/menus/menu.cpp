/*
 * Icon buttons test hover and clicks against their picture strips. A sub-menu combines one own
 * button with a panel of item buttons, which is checked and drawn only when the own button has no
 * id. The main menu polls each sub-menu in order and returns the first nonzero result; on a
 * negative result it hides every panel and reopens the one that answered. A button's visible flag
 * gates both drawing and checking, so hiding a panel also disables its items.
 */
#include "menus/menu.h"

#include "app/globals.h"
#include "platform/collision.h"
#include "platform/draw.h"
#include "platform/input.h"
#include "platform/system.h"
#include "sound/sound_engine.h"

std::shared_ptr<TButton> TButton::Create(int x, int y, int width, int height, const std::string& file, int id,
                                         int threeFrames) {
  auto button = std::make_shared<TButton>();
  // The strip has two frames, or three when threeFrames is set, each width by height pixels.
  button->image = LoadAnimImage(file, width, height, 0, threeFrames != 0 ? 3 : 2, -1);
  if (!button->image) Notify("Nie mozna zaladowac " + file);
  button->x = x;
  button->y = y;
  button->id = id;
  button->threeFrames = threeFrames;
  return button;
}

int TButton::Check() {
  if (visible == 0) return 0;
  ResetCollisions(0);
  CollideImage(image, static_cast<float>(x), static_cast<float>(y), 1, 0, 1);
  // The square reaches 5 pixels left of and above the mouse and 4 right of and below it.
  const bool over =
      CollideRect(static_cast<float>(MouseX() - 5), static_cast<float>(MouseY() - 5), 10, 10, 1, 0);
  if (!over) {
    hover = 0;
    return 0;
  }
  // onMouseOver fires once per entry; hover then stays 1 while the mouse remains over the button.
  if (hover == 0) onMouseOver();
  hover = 1;
  // The held state, not a new press: dragging onto a button clicks it.
  if (!MouseDown(1)) return 0;
  onClick();
  // The same press must reach nothing else, in this frame or the next ones.
  FlushMouse();
  // A click on a button without an id returns -1, so it is still told apart from no click.
  return id != 0 ? id : -1;
}

int TButton::onClick() { return 0; }

int TButton::onMouseOver() {
  soundEngine->PlaySfx("przycisk");
  return 0;
}

int TButton::Draw() {
  SetBlend(ALPHABLEND);
  SetAlpha(1);
  // Blend and alpha are set even for hidden or unloaded buttons.
  if (!image || visible == 0) return 0;
  const float left = static_cast<float>(x);
  const float top = static_cast<float>(y);
  if (threeFrames != 0) DrawImage(image, left, top, 2);
  DrawImage(image, left, top, hover != 0 ? 1 : 0);
  return 0;
}

std::shared_ptr<TSubMenu> TSubMenu::Create(int x, int y, int width, int height, const std::string& file,
                                           int id, int threeFrames) {
  auto subMenu = std::make_shared<TSubMenu>();
  subMenu->button = TButton::Create(x, y, width, height, file, id, threeFrames);
  // The own button starts visible; the item buttons stay hidden until ShowButtons.
  subMenu->button->visible = 1;
  return subMenu;
}

int TSubMenu::AddButton(int x, int y, int width, int height, const std::string& file, int id,
                        int threeFrames) {
  // Items are accepted only under a group icon (id 0), since only those panels are checked and
  // drawn.
  if (button->id != 0) {
    Notify("Nie mozna dodawac Buttonow do SubMenu ze zdefiniowanym ID");
    return 0;
  }
  items.push_back(TButton::Create(x, y, width, height, file, id, threeFrames));
  return 0;
}

int TSubMenu::Check() {
  // A click on a group icon gives -1, which TMainMenu::Check uses to open its panel; the items are
  // polled only for group icons.
  if (button->Check() != 0) return button->id != 0 ? button->id : -1;
  if (button->id == 0) return CheckButtons();
  return 0;
}

int TSubMenu::CheckButtons() {
  // The earlier item wins where two overlap, although the later one is drawn on top.
  for (const auto& item : items) {
    if (const int result = item->Check(); result != 0) return result;
  }
  return 0;
}

int TSubMenu::HideButtons() {
  for (const auto& item : items) item->visible = 0;
  return 0;
}

int TSubMenu::ShowButtons() {
  for (const auto& item : items) item->visible = 1;
  return 0;
}

int TSubMenu::Draw() {
  button->Draw();
  if (button->id == 0) {
    for (const auto& item : items) item->Draw();
  }
  return 0;
}

int TMainMenu::addSubMenu(int x, int y, int width, int height, const std::string& file, int id,
                          int threeFrames) {
  subMenus.push_back(TSubMenu::Create(x, y, width, height, file, id, threeFrames));
  return 0;
}

int TMainMenu::addSubMenuItem(int x, int y, int width, int height, const std::string& file, int id,
                              int threeFrames) {
  if (!subMenus.empty()) subMenus.back()->AddButton(x, y, width, height, file, id, threeFrames);
  return 0;
}

int TMainMenu::Check() {
  for (const auto& subMenu : subMenus) {
    const int result = subMenu->Check();
    // A negative result (group icon, grass item, picture-only item) leaves exactly this panel open.
    if (result < 0) {
      hideAllSubmenuButtons();
      subMenu->ShowButtons();
    }
    // The first sub-menu with a nonzero result ends the poll, so later sub-menus are not checked
    // in that frame.
    if (result != 0) return result;
  }
  return 0;
}

int TMainMenu::hideAllSubmenuButtons() {
  for (const auto& subMenu : subMenus) subMenu->HideButtons();
  return 0;
}

int TMainMenu::Draw() {
  for (const auto& subMenu : subMenus) subMenu->Draw();
  return 0;
}
