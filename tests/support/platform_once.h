// Starts the platform facilities (window system, audio mixer, test switches) once per test
// program, as the program's entry does before anything else.
#pragma once

void StartPlatformOnce();
