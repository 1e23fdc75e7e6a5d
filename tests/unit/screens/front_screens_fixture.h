// Surroundings for the options, intro and credits tests: a fresh display on the virtual clock,
// a folder of tiny pictures as the current directory, a HOME of its own for the options file,
// and the global objects these screens reach (backdrop, sound engine, pointer).
#pragma once

#include <string>
#include <vector>

#include "support/display.h"
#include "support/temp_dir.h"

class FrontScreenTest : public DisplayTest {
 protected:
  TempDir dir;
  TempDir home;
  ScopedCurrentDir cwd{dir.path()};
  ScopedEnv homeEnv{"HOME", home.path()};

  void SetUp() override;
  void TearDown() override;

  // A fully opaque white picture under the current directory.
  void WritePicture(const std::string& path, int width, int height);
  // The options screen's pictures, opaque, at the game's sizes: buttons 32x32, scale 116x18,
  // knob 18x30, on and off 54x34, separator 28x40, items 200x40, OK 90x50, panel 500x290.
  void WriteOptionsPictures();

  std::string OptionsPath() const;
  // An options file with the volumes as whole percentages.
  void WriteOptionsFile(int full, int soundPercent, int musicPercent);

  // Input taken at once, as the first query of a new frame takes it. A press and release
  // given together (PressKey, Click) make a tap: down in that view, up in the next.
  static void MoveMouse(int x, int y);
  static void PressKey(int key);
  static void HoldKey(int key, bool down);
  static void HoldButton(bool down);
  static void Click();
  // Input for a screen that runs its own loop: input script lines "<frame> <command>" with the
  // frames counted from now, fed through the scripted input player (see platform/testing.h).
  void ScheduleInput(const std::vector<std::string>& lines);
};
