// Application and system services: start-up, title, notices, web addresses, the pointer,
// ending the process, and the runtime's number conversion, random numbers and maths.
#pragma once

#include <string>

// The application stub: makes the folder that holds the application bundle
// ("<folder>/pelwyn.app/contents/<program>") the current directory, initialises the
// platform facilities and reads the test switches from the environment. Call first.
void StartPlatform(int argc, char** argv);

void SetAppTitle(const std::string& title);
const std::string& AppTitle();

// A modal message box titled with the application title, one OK button. While the display
// is full screen no box can be shown: the program ends with the runtime error
// "GUI unavailable in fullscreen mode".
void Notify(const std::string& text);

// Asks the desktop to open the address in the default web browser (no shell involved).
void OpenURL(const std::string& url);

void HideMouse();
void ShowMouse();

// Prints the line on standard output.
void Print(const std::string& text);
// Writes the message on standard error and ends the process with exit status -1.
[[noreturn]] void RuntimeError(const std::string& message);
// Ends the process with exit status 0.
[[noreturn]] void End();

// Text to number: skips leading white space, takes an optional sign and the decimal digits
// up to the first other character; no digits gives 0. Values beyond the Int range are
// clamped to it.
int ToInt(const std::string& text);

void SeedRnd(int seed);
// A random whole number from low to high, both included.
int Rand(int low, int high);

double Sin(double degrees);
