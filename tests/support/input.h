// Input for unit tests, fed through the same event path as real input and taken at once
// (each call polls), so the next query sees it.
#pragma once

void MoveMouseTo(int x, int y);
void PressMouse(int button = 1);
void ReleaseMouse(int button = 1);
void HoldKey(int key);
void ReleaseKey(int key);
