/*
 * Resets the shared platform's input before a test, and drains the typed-character queue, with 0
 * marking its end.
 */
#include "system_fixture.h"

#include "platform/input.h"

void StartWithNoPendingInput() {
  StartPlatformOnce();
  // Polling first pulls in events that are already waiting, so the flushes and the AppTerminate
  // read that follow clear them too.
  PollSystem();
  FlushKeys();
  FlushMouse();
  AppTerminate();
}

std::vector<int> TakeTypedChars() {
  std::vector<int> chars;
  for (int c = GetChar(); c != 0; c = GetChar()) chars.push_back(c);
  return chars;
}
