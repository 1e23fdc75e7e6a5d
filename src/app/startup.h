// The program's start-up and main loop.
#pragma once

// Sets the heap policy, enters the bundle contents folder, names the application, reads the
// options, opens the display, creates the global objects and registers the resources while the
// loading screen counts its 19 steps, plays the intro, makes the user data folder when it is
// missing and starts the menu music. Call once, after StartPlatform.
void StartUp();

// Shows the start screen again and again and acts on each start choice; returns 0 once the
// user leaves through "more games" or "exit", with the display closed. A close request
// ends the process from inside a screen instead.
int MainLoop();

// Creates the global objects after the loader, in their fixed order; each constructor loads
// what it needs. Part of StartUp.
void CreateGlobals();
