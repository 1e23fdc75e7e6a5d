/*
 * Implements the front-screen fixture. SetUp creates the pointer, sound engine and start-screen
 * globals over the base display, and TearDown releases them in reverse order before the base tears
 * the display down. The input helpers inject raw events through the testing hooks and then poll
 * the system, so the screens' next queries see them. ScheduleInput instead hands input for later
 * frames to the script player.
 */
#include "front_screens_fixture.h"

#include <memory>

#include "app/globals.h"
#include "platform/input.h"
#include "platform/internal/system_switches.h"
#include "platform/testing.h"
#include "screens/start_screen.h"
#include "shell/cursor.h"
#include "sound/sound_engine.h"
#include "support/pictures.h"

void FrontScreenTest::SetUp() {
  DisplayTest::SetUp();
  // Written first, so the TCursor built next finds its picture in the current directory.
  WritePicture("gfx/coursors/kursorMain.png", 40, 48);
  cursor = std::make_shared<TCursor>();
  soundEngine = std::make_shared<TSoundEngine>();
  // The backdrop's pictures are missing: it draws nothing, as the tests want.
  sScreen = std::make_shared<TStartScreen>();
  MoveMouse(5, 760);  // on no control
}

void FrontScreenTest::ScheduleInput(const std::vector<std::string>& lines) {
  std::string text;
  // Each command becomes one newline-terminated script line.
  for (const auto& line : lines) text += line + "\n";
  // The script is kept in the separate HOME folder, apart from the pictures in the current
  // directory.
  const std::string path = home / "input-script.txt";
  WriteAll(path, text);
  platform_internal::LoadScript(path);
}

void FrontScreenTest::TearDown() {
  // The globals are dropped before the base TearDown, while the display they were made on still
  // exists.
  sScreen = nullptr;
  soundEngine = nullptr;
  cursor = nullptr;
  DisplayTest::TearDown();
}

void FrontScreenTest::WritePicture(const std::string& path, int width, int height) {
  WriteSolidPng(dir / path, width, height);
}

void FrontScreenTest::WriteOptionsPictures() {
  const struct {
    const char* name;
    int width, height;
  } pictures[] = {{"plus", 32, 32},         {"minus", 32, 32},       {"zakres", 116, 18},
                  {"wskaznik", 18, 30},     {"on", 54, 34},          {"off", 54, 34},
                  {"slash", 28, 40},        {"sfx-volume", 200, 40}, {"music-volume", 200, 40},
                  {"full-screen", 200, 40}, {"ok", 90, 50},          {"ramka", 500, 290}};
  for (const auto& picture : pictures) {
    WritePicture(std::string("gfx/options/") + picture.name + ".png", picture.width, picture.height);
  }
}

std::string FrontScreenTest::OptionsPath() const {
  return home / "Library/Preferences/tolmera/pelwyn/data/options.ini";
}

// Lines end in CRLF, and helpShow is always written as 1.
void FrontScreenTest::WriteOptionsFile(int full, int soundPercent, int musicPercent) {
  WriteAll(OptionsPath(), "fullScreen=" + std::to_string(full) +
                              "\r\nsoundVol=" + std::to_string(soundPercent) +
                              "\r\nmusicVol=" + std::to_string(musicPercent) + "\r\nhelpShow=1\r\n");
}

void FrontScreenTest::MoveMouse(int x, int y) {
  testing_hooks::InjectMouseMove(x, y);
  // Polling right after the injection makes the event part of the input state at once.
  PollSystem();
}

void FrontScreenTest::PressKey(int key) {
  testing_hooks::InjectKey(key, true);
  testing_hooks::InjectKey(key, false);
  PollSystem();
}

void FrontScreenTest::HoldKey(int key, bool down) {
  testing_hooks::InjectKey(key, down);
  PollSystem();
}

void FrontScreenTest::HoldButton(bool down) {
  testing_hooks::InjectMouseButton(1, down);
  PollSystem();
}

void FrontScreenTest::Click() {
  testing_hooks::InjectMouseButton(1, true);
  testing_hooks::InjectMouseButton(1, false);
  PollSystem();
}
