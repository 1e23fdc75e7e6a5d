// The list of saved gardens: what is listed and where each thumbnail stands, drawing the
// grid, picking a thumbnail and the grid's rectangle.
#include "saves/saves_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "platform/draw.h"
#include "platform/files.h"
#include "platform/font.h"
#include "platform/input.h"
#include "platform/pixmap.h"
#include "platform/testing.h"
#include "saves_fixture.h"
#include "shell/utils.h"

namespace fs = std::filesystem;

namespace {

using SavesManagerTest = SavesTest;

TEST_F(SavesManagerTest, GardensTakeTheirGridPlacesInListOrder) {
  const int maxScrollRow[] = {0, 0, 0, 0, 0, 1, 1, 2, 2, 3};
  for (int n = 0; n <= 9; ++n) {
    if (n > 0) WriteGarden(n, "G" + std::to_string(n));
    manager->Load("data");
    ASSERT_EQ(manager->saves.size(), std::size_t(n));
    EXPECT_EQ(manager->maxScrollRow, maxScrollRow[n]) << n << " gardens";
    EXPECT_EQ(manager->gridWidth, 552);
    EXPECT_EQ(manager->gridHeight, 464);
    for (int i = 0; i < n; ++i) {
      EXPECT_EQ(manager->saves[i]->x, 236 + 296 * (i % 2)) << i << " of " << n;
      EXPECT_EQ(manager->saves[i]->y, 150 + 252 * (i / 2)) << i << " of " << n;
    }
  }
}

TEST_F(SavesManagerTest, OnlyNamesWithTheExtensionExactlySavAreListedByTheirNumber) {
  CopyFixtures("odd-names");
  for (int n : {2, 5, 10, 11}) WriteSolidPng(Data("save" + std::to_string(n) + ".png"), 256, 192);
  WriteSolidPng(Data("save3.png"), 256, 192);  // a thumbnail without its garden
  WriteAll(Data("notes.sav"), "No thumbnail\r\n");
  WriteAll(Data("save007.sav"), "No thumbnail\r\n");
  manager->Load("data");
  // By number, not by name or as the folder lists them; other names after the numbered ones.
  EXPECT_EQ(Listed(), (std::vector<std::string>{"save2.sav", "save4.sav", "save5.sav", "save007.sav",
                                                "save10.sav", "save11.sav", "notes.sav"}));
  for (const auto& save : manager->saves) {
    EXPECT_EQ(save->file, Data(fs::path(save->file).filename().string()));
    if (save->title == "No thumbnail") {
      EXPECT_EQ(save->thumbnail, nullptr);
    } else {
      EXPECT_EQ(ImagePath(save->thumbnail), StripExt(save->file) + ".png");
    }
  }
}

TEST_F(SavesManagerTest, DamagedGardenFilesAndThumbnailsAreListedWithWhatCanBeRead) {
  const struct {
    std::string sav;  // garden file bytes
    std::string png;  // "" none, "solid" a 256x192 picture, else these bytes
    std::string title;
    bool thumbnail;
  } cases[] = {
      {"Roses\r\ngfx/backgrounds/park\r\n0\r\n", "solid", "Roses", true},
      {"Roses\nLF only\n", "", "Roses", false},
      {"No line end", "", "No line end", false},
      {std::string("Ro\0ses\r\n", 8), "", "Ro", false},
      {"", "", "", false},
      {"\r\n\r\n", "", "", false},
      {"Empty picture\r\n", "empty", "Empty picture", false},
      {"Text picture\r\n", "not a picture", "Text picture", false},
      {"Huge picture\r\n", "huge", "Huge picture", false},
      {std::string("Caf\xe9\r\n"), "solid", "Caf\xe9", true},
  };
  for (const auto& c : cases) {
    fs::remove_all(Data());
    fs::create_directories(Data());
    WriteAll(Data("save1.sav"), c.sav);
    if (c.png == "solid") {
      WriteSolidPng(Data("save1.png"), 256, 192);
    } else if (c.png == "huge") {
      WriteSolidPng(Data("save1.png"), 9000, 2);
    } else if (!c.png.empty()) {
      WriteAll(Data("save1.png"), c.png == "empty" ? "" : c.png);
    }
    manager->Load("data");
    ASSERT_EQ(manager->saves.size(), 1u) << c.title;
    EXPECT_EQ(manager->saves[0]->title, c.title);
    EXPECT_EQ(manager->saves[0]->thumbnail != nullptr, c.thumbnail) << c.title;
    manager->DrawThumbs(0, nullptr, nullptr);
  }
  // A folder with the name of a garden file is no garden: it is not listed.
  fs::remove_all(Data());
  fs::create_directories(Data("save1.sav"));
  manager->Load("data");
  EXPECT_TRUE(manager->saves.empty());
}

// A garden file or thumbnail larger than any the game writes reads as a damaged one: the
// garden is listed without its title or thumbnail, and nothing of the file is read.
TEST_F(SavesManagerTest, FilesLargerThanAnyTheGameWritesReadAsDamaged) {
  const struct {
    long long sav, png;  // sizes, zero bytes after the content
    bool read;
  } cases[] = {{kGardenFileMaxBytes, kThumbnailMaxBytes, true},
               {kGardenFileMaxBytes + 1, kThumbnailMaxBytes + 1, false},
               {1ll << 30, 64ll << 30, false}};  // sparse giants
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sav);
    WriteGarden(1, "Roses", "gfx/backgrounds/park", 0, {}, {250, 0, 0, 255});
    fs::resize_file(Data("save1.sav"), c.sav);
    fs::resize_file(Data("save1.png"), c.png);
    manager->Load("data");
    ASSERT_EQ(manager->saves.size(), 1u);
    EXPECT_EQ(manager->saves[0]->title, c.read ? "Roses" : "");
    EXPECT_EQ(manager->saves[0]->thumbnail != nullptr, c.read);
  }
}

TEST_F(SavesManagerTest, AFolderThatCannotBeListedEndsTheProgram) {
  fs::remove_all(Data());
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(manager->Load("data"), ::testing::ExitedWithCode(255), "failed to read current directory");
}

// Clears the canvas, draws and returns the canvas.
template <typename Draw>
Pixmap Drawn(Draw draw) {
  SetClsColor(0, 0, 0);
  Cls();
  draw();
  return GrabPixmap(0, 0, 1024, 768);
}

TEST_F(SavesManagerTest, ALongTitleIsCutToWhatCanShowAndLooksTheSame) {
  const std::string title = "Start" + std::string(400, 'W') + "Middle" + std::string(400, 'i') + "End";
  WriteGarden(1, title, "gfx/backgrounds/park", 0, {}, {0, 0, 0, 0});
  manager->Load("data");
  SetBlend(ALPHABLEND);
  const Pixmap grid = Drawn([this] { manager->DrawThumbs(0, nullptr, nullptr); });
  const Pixmap whole = Drawn([this, &title] {
    SetImageFont(manager->captionFont);
    SetViewport(215, 125, 594, 513);
    DrawShadowedText(title, 236 + 128 - TextWidth(title) / 2, 150 + 197, manager->captionFont, 0, 255, 255,
                     255);
    SetViewport(0, 0, 1024, 768);
  });
  ASSERT_NE(grid, nullptr);
  ASSERT_NE(whole, nullptr);
  EXPECT_EQ(grid->rgba, whole->rgba);
  EXPECT_NE(grid->rgba, Drawn([] {})->rgba);  // the caption shows
  EXPECT_LT(manager->saves[0]->caption.size(), title.size());

  // A megabyte on one line, as long as a garden file can be: read whole, drawn in a part no
  // longer than the grid is wide.
  const std::size_t longest = kGardenFileMaxBytes - 2;
  WriteGarden(1, std::string(longest, 'x'));
  std::filesystem::resize_file(Data("save1.sav"), kGardenFileMaxBytes);
  manager->Load("data");
  EXPECT_EQ(manager->saves[0]->title.size(), longest);
  EXPECT_LT(manager->saves[0]->caption.size(), 200u);
  testing_hooks::StartDrawLog();
  manager->DrawThumbs(0, nullptr, nullptr);
  for (const auto& call : testing_hooks::TakeDrawLog()) EXPECT_LT(call.text.size(), 200u);
}

TEST_F(SavesManagerTest, TheGridMovesUpClipsToItsViewportAndFramesTheSelectedThumbnail) {
  for (int n = 1; n <= 3; ++n)
    WriteGarden(n, "Garden" + std::to_string(n), "gfx/backgrounds/park", 0, {}, {255, 0, 0, 255});
  manager->Load("data");
  WriteSolidPng(dir / "frame.png", 280, 206, {0, 0, 255, 255});
  WriteSolidPng(dir / "selected.png", 280, 206, {0, 255, 0, 255});
  const Image frame = LoadImage("frame.png");
  const Image selectedFrame = LoadImage("selected.png");
  manager->selected = 2;
  SetBlend(ALPHABLEND);
  SetAlpha(0.5f);
  testing_hooks::StartDrawLog();
  manager->DrawThumbs(100, frame, selectedFrame);
  const auto log = testing_hooks::TakeDrawLog();

  std::vector<testing_hooks::DrawCall> images, texts;
  for (const auto& call : log) (call.op == "text" ? texts : images).push_back(call);
  ASSERT_EQ(images.size(), 6u);
  ASSERT_EQ(texts.size(), 9u);
  for (int i = 0; i < 3; ++i) {
    const TSave& save = *manager->saves[i];
    EXPECT_EQ(images[2 * i].image, StripExt(save.file) + ".png");
    EXPECT_EQ(images[2 * i].x, save.x);
    EXPECT_EQ(images[2 * i].y, save.y - 100);
    EXPECT_EQ(images[2 * i + 1].image, i == 1 ? "selected.png" : "frame.png");
    EXPECT_EQ(images[2 * i + 1].x, save.x - 12);
    EXPECT_EQ(images[2 * i + 1].y, save.y - 107);
    EXPECT_FLOAT_EQ(images[2 * i].alpha, 0.5f);
    SetImageFont(manager->captionFont);
    const auto& caption = texts[3 * i + 2];
    EXPECT_EQ(caption.text, save.title);
    EXPECT_EQ(caption.x, save.x + 128 - TextWidth(save.title) / 2);
    EXPECT_EQ(caption.y, save.y + 197 - 100);
    EXPECT_EQ(caption.red + caption.green + caption.blue, 3 * 255);
  }
  int r, g, b;
  GetColor(r, g, b);
  EXPECT_EQ(r + g + b, 3 * 255);

  // Clipped to y 125..637; the full canvas again afterwards.
  SetAlpha(1);
  const Pixmap up = Drawn([this] { manager->DrawThumbs(100, nullptr, nullptr); });
  const Pixmap down = Drawn([this] {
    manager->DrawThumbs(-200, nullptr, nullptr);
    DrawRect(0, 0, 10, 10);
  });
  ASSERT_NE(up, nullptr);
  ASSERT_NE(down, nullptr);
  EXPECT_EQ(PixelAt(up, 300, 124).r, 0);  // the first thumbnail reaches up to y 50
  EXPECT_EQ(PixelAt(up, 300, 125).r, 255);
  EXPECT_EQ(PixelAt(down, 300, 637).r, 255);  // the third, down to y 794
  EXPECT_EQ(PixelAt(down, 300, 638).r, 0);
  EXPECT_EQ(PixelAt(down, 5, 5).g, 255);
}

TEST_F(SavesManagerTest, GardensWhollyOutsideTheViewportAreNotDrawn) {
  WriteGardens(10);
  manager->Load("data");
  // The first garden's picture is a foreign one, tall enough to reach into the viewport.
  WriteSolidPng(StripExt(manager->saves[0]->file) + ".png", 256, 700);
  manager->Load("data");
  testing_hooks::StartDrawLog();
  manager->DrawThumbs(2 * 252, nullptr, nullptr);
  std::vector<std::string> drawn;
  for (const auto& call : testing_hooks::TakeDrawLog()) {
    if (call.op == "image") drawn.push_back(call.image);
  }
  std::vector<std::string> expected;
  for (int i : {0, 2, 3, 4, 5, 6, 7}) expected.push_back(StripExt(manager->saves[i]->file) + ".png");
  EXPECT_EQ(drawn, expected);
}

TEST_F(SavesManagerTest, APressPicksAThumbnailOfTheTwoRowsShownByItsPixelsOnly) {
  for (int n = 1; n <= 5; ++n) WriteGarden(n, "G" + std::to_string(n));
  manager->Load("data");
  const struct {
    int scrollRow, x, y, selected;  // 0: nothing picked
  } cases[] = {
      {0, 236, 200, 0}, {0, 237, 200, 1}, {0, 492, 200, 1}, {0, 493, 200, 0}, {0, 300, 150, 0},
      {0, 300, 151, 1}, {0, 300, 342, 1}, {0, 300, 343, 0}, {0, 533, 151, 2}, {0, 300, 403, 3},
      {0, 300, 655, 0},  // the third row is not shown
      {1, 300, 151, 3}, {1, 533, 151, 4}, {1, 300, 403, 5}, {1, 533, 403, 0}, {1, 300, 1, 0},
  };
  for (const auto& c : cases) {
    manager->scrollRow = c.scrollRow;
    manager->selected = 0;
    MoveMouseTo(c.x, c.y);
    PressMouse();
    ReleaseMouse();
    manager->CheckThumbs();
    EXPECT_EQ(manager->selected, c.selected) << c.scrollRow << ": " << c.x << "," << c.y;
    EXPECT_EQ(Thumbs(), c.selected != 0 ? 1 : 0) << c.x << "," << c.y;
    EXPECT_EQ(MouseHit(1), 0);  // the press was taken either way
  }
  // No press, no pick; a press that misses keeps the selection; the selected one again plays.
  manager->scrollRow = 0;
  manager->selected = 4;
  MoveMouseTo(300, 200);
  manager->CheckThumbs();
  MoveMouseTo(100, 100);
  PressMouse();
  ReleaseMouse();
  manager->CheckThumbs();
  EXPECT_EQ(manager->selected, 4);
  manager->selected = 1;
  MoveMouseTo(300, 200);
  PressMouse();
  ReleaseMouse();
  manager->CheckThumbs();
  EXPECT_EQ(manager->selected, 1);
  EXPECT_EQ(Thumbs(), 1);
}

TEST_F(SavesManagerTest, ThePointerIsInTheGridStrictlyInsideItsFourEdges) {
  manager->Load("data");
  const struct {
    int x, y, inside;
  } cases[] = {{236, 300, 0}, {237, 300, 1}, {787, 300, 1}, {788, 300, 0},
               {400, 150, 0}, {400, 151, 1}, {400, 613, 1}, {400, 614, 0}};
  for (const auto& c : cases) {
    MoveMouseTo(c.x, c.y);
    EXPECT_EQ(manager->MouseInViewPort(), c.inside) << c.x << "," << c.y;
  }
}

}  // namespace
