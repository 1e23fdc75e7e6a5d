#include "saves/saves_manager.h"

TSavesManager::TSavesManager() : captionFont(LoadImageFont("gfx/fonts/comic.ttf", 22, SMOOTHFONT)) {}
