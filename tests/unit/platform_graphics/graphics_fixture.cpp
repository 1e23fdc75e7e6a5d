/*
 * Writes raw bytes to a file in the scratch folder, in binary mode, and returns its path.
 */
#include "graphics_fixture.h"

#include <fstream>

std::string ScratchFolder::Bytes(const std::string& name, const std::vector<unsigned char>& bytes) const {
  std::string path = File(name);
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  return path;
}
