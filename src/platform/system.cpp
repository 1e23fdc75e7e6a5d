#include "platform/system.h"

void StartPlatform(int, char**) {}
