// Where the tests find the built bundle, the program and their fixtures.
#pragma once

#include <string>

inline std::string BundleDir() { return PELWYN_BUNDLE_DIR; }
inline std::string ProgramPath() { return PELWYN_PROGRAM; }
inline std::string FixturesDir() { return PELWYN_FIXTURES_DIR; }
