/*
 * Keeps the four options in globals and moves them to and from the options file, one key per line
 * in a fixed order; ReadOptions resets all but helpShow to defaults first.
 */
#include "shell/options.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <string>

#include "platform/files.h"
#include "platform/system.h"
#include "shell/utils.h"

int fullScreen = 0;
float soundVol = 0.5f;
float musicVol = 0.5f;
int helpShow = 1;

namespace {

std::string OptionsPath() { return UserDataDir() + "/options.ini"; }

// The volume as a whole percentage, rounded up in double precision and written with 17
// significant digits ("50.000000000000000"), as the file has always stored it.
std::string StoredVolume(float volume) {
  char text[32];
  // The # flag keeps the trailing zeros %g would drop: 0.25f gives 25 and is written
  // "25.000000000000000".
  std::snprintf(text, sizeof text, "%#.17g", std::ceil(double(volume) * 100.0));
  return text;
}

// A stored percentage of 50 reads back as 0.5.
float ReadVolume(const std::string& value) { return float(double(ToInt(value)) / 100.0); }

}  // namespace

int ReadOptions() {
  fullScreen = 1;
  soundVol = 0.5f;
  musicVol = 0.5f;
  const Stream file = ReadFile(OptionsPath());
  if (!file) return 0;
  const std::array<const char*, 4> keys = {"fullScreen", "soundVol", "musicVol", "helpShow"};
  for (size_t k = 0; k < keys.size(); ++k) {
    const std::string line = ReadLine(file);
    if (FirstString(line, "=") != keys[k]) continue;
    const std::string value = SecondString(line, "=");
    switch (k) {
      case 0:
        fullScreen = ToInt(value);
        break;
      case 1:
        soundVol = ReadVolume(value);
        break;
      case 2:
        musicVol = ReadVolume(value);
        break;
      case 3:
        helpShow = ToInt(value);
        break;
    }
  }
  CloseStream(file);
  return 0;
}

int WriteOptions() {
  const Stream file = WriteFile(OptionsPath());
  if (!file) return 0;
  WriteLine(file, fullScreen ? "fullScreen=1" : "fullScreen=0");
  WriteLine(file, "soundVol=" + StoredVolume(soundVol));
  WriteLine(file, "musicVol=" + StoredVolume(musicVol));
  WriteLine(file, "helpShow=" + std::to_string(helpShow));
  CloseStream(file);
  return 0;
}
