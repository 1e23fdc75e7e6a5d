#include "generators.h"

void GenerateInterface(const Output&) {}
