#include "generators.h"

void GenerateSounds(const Output&) {}
