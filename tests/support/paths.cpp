/*
 * Returns locations fixed at build time through PELWYN_* macros, and paths composed from them for
 * scripts and the shipped font.
 */
#include "support/paths.h"

std::string BundleDir() { return PELWYN_BUNDLE_DIR; }
std::string ProgramPath() { return PELWYN_PROGRAM; }
std::string ScriptPath(const std::string& name) {
  return std::string(PELWYN_SOURCE_DIR) + "/scripts/" + name;
}
std::string FixturesDir() { return PELWYN_FIXTURES_DIR; }
std::string BundleFont() { return BundleDir() + "/gfx/fonts/comic.ttf"; }
