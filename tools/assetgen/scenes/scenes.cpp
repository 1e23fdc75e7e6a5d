#include "generators.h"

void GenerateScenes(const Output&) {}
