// Fuzz target of the options file reader: every input is the options.ini of a temporary HOME,
// read by ReadOptions. The options then go through the options screen's road, written and read
// once more: a file the program wrote must give back the same options.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "shell/options.h"
#include "shell/utils.h"
#include "support/temp_dir.h"

namespace {

struct Fixture {
  TempDir home;
  std::string file;

  Fixture() {
    setenv("HOME", home.path().c_str(), 1);
    file = UserDataDir() + "/options.ini";
  }
};

// A volume is stored as a whole percentage rounded up, so it may come back up to one
// percentage point higher, never lower (less the float's own rounding, which grows with it).
bool SameVolume(float read, float reread) {
  const float slack = std::abs(read) * 1e-6f;
  return reread >= read - slack && reread <= read + 0.01f + slack;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const Fixture fixture;
  WriteAll(fixture.file, std::string(reinterpret_cast<const char*>(data), size));
  helpShow = 1;  // as at the program's start: the reader keeps it unless the file sets it
  ReadOptions();
  const int full = fullScreen, help = helpShow;
  const float sound = soundVol, music = musicVol;
  WriteOptions();
  ReadOptions();
  if (fullScreen != (full != 0) || helpShow != help || !SameVolume(sound, soundVol) ||
      !SameVolume(music, musicVol)) {
    std::abort();
  }
  return 0;
}
