// The fixed tables of the game: scenes, question dialogs, garden menu, palette groups and items,
// brushes, effects, music tracks and ambience packs, registered with the global objects at
// start-up while the loading screen counts steps 2 to 19.
#pragma once

void RegisterResources();
