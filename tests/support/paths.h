// Where the tests find the built bundle, the program, the developer scripts and their fixtures.
#pragma once

#include <string>

std::string BundleDir();
std::string ProgramPath();
std::string ScriptPath(const std::string& name);  // a script of scripts/, e.g. "setup-and-run"
std::string FixturesDir();
// The font the game ships, as the asset generator made it.
std::string BundleFont();
