// The placement sound of a brush: chosen by brush id alone (not by the brush's picture) and
// played through the global sound engine.
#pragma once

// Plays at most one effect; an id in no range plays nothing. Always 0.
int PlayGardenSound(int brushId);
