// The garden editor: one run from the choice of a scene (file "") or the reading of a garden
// file (its full path) until the user leaves through the save question. Always 0.
#pragma once

#include <string>

int StartGarden(const std::string& file);

// The scene's music track and ambience pack, by the scene's folder name ("park" for
// "gfx/backgrounds/park"); names no row knows take the park's.
struct SceneSounds {
  const char* music;
  const char* ambience;
};
SceneSounds SoundsOfScene(const std::string& sceneName);
