/*
 * Each helper injects one mouse or key event through the platform's testing hooks and then polls
 * the system, so the event is taken before the call returns.
 */
#include "support/input.h"

#include "platform/input.h"
#include "platform/testing.h"

void MoveMouseTo(int x, int y) {
  testing_hooks::InjectMouseMove(x, y);
  PollSystem();
}

void PressMouse(int button) {
  testing_hooks::InjectMouseButton(button, true);
  PollSystem();
}

void ReleaseMouse(int button) {
  testing_hooks::InjectMouseButton(button, false);
  PollSystem();
}

void HoldKey(int key) {
  testing_hooks::InjectKey(key, true);
  PollSystem();
}

void ReleaseKey(int key) {
  testing_hooks::InjectKey(key, false);
  PollSystem();
}
