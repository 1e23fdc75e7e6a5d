/*
 * Copies the font, and its license when a path is given, into the bundle under fixed names,
 * replacing earlier copies; a failed copy throws.
 */
#include "generators.h"

#include <filesystem>

void CopyFont(const Output& out, const std::string& licensePath) {
  namespace fs = std::filesystem;
  fs::copy_file(out.fontPath, out.Path("gfx/fonts/comic.ttf"), fs::copy_options::overwrite_existing);
  if (!licensePath.empty())
    fs::copy_file(licensePath, out.Path("gfx/fonts/comic-license.txt"), fs::copy_options::overwrite_existing);
}
