// For the benchmarks that need the program's registered globals over an open display.
#pragma once

// Starts the platform with the virtual clock and notices captured, sets the program's heap
// policy unless asked not to, makes the bundle the working folder, opens a 1024x768 window and
// creates and registers the globals as the program's start-up does.
void StartGame(int argc, char** argv, bool heapPolicy = true);

// What the editor does in a frame once its help overlay is gone: the frame's input query,
// the scene, objects, menus, dialogs and pointer, and its flip.
void EditorFrame();
