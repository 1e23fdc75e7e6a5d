// The garden editor: one run from the choice of a scene (file "") or the reading of a garden
// file (its full path) until the user leaves through the save question. Always 0.
#pragma once

#include <string>

#include "platform/timer.h"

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
constexpr bool AmbienceDue(int lastStart, int now) {
  return MilliSecsBetween(lastStart, now) > kAmbienceInterval;
}
