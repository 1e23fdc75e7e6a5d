// Shared by the platform system tests: the platform started once per test program with no
// input pending, and the shared scratch folders.
#pragma once

#include <vector>

#include "support/platform_once.h"
#include "support/temp_dir.h"

// Starts the platform once, then forgets every key, button, character and close request
// still pending.
void StartWithNoPendingInput();
// Every character waiting in the typed-character queue, in order.
std::vector<int> TakeTypedChars();
