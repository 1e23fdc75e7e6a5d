// The garden editor: one run from the choice of a scene (file "") or the reading of a garden
// file (its full path) until the user leaves through the save question. Always 0.
#pragma once

#include <cstdint>
#include <string>

int StartGarden(const std::string& file);

// The scene's music track and ambience pack, by the scene's folder name ("park" for
// "gfx/backgrounds/park"); names no row knows take the park's.
struct SceneSounds {
  const char* music;
  const char* ambience;
};
SceneSounds SoundsOfScene(const std::string& sceneName);

constexpr int kAmbienceInterval = 5000;  // ms between the starts of two ambience clips

// Whether the next ambience clip is due, `lastStart` and `now` being MilliSecs readings.
// Unsigned subtraction wraps, so the interval stays right across the clock's 32-bit wrap.
constexpr bool AmbienceDue(int lastStart, int now) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(now) - static_cast<std::uint32_t>(lastStart)) >
         kAmbienceInterval;
}
