#include "generators.h"

void GenerateGardenObjects(const Output&) {}
