// assetgen --out <bundle contents folder> --font <font file> --font-license <licence file>
// Writes every picture and sound of the bundle, and the empty data/ folder.
#include "generators.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
  Output out;
  std::string license;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string flag = argv[i];
    if (flag == "--out") out.root = argv[i + 1];
    else if (flag == "--font") out.fontPath = argv[i + 1];
    else if (flag == "--font-license") license = argv[i + 1];
  }
  if (out.root.empty() || out.fontPath.empty()) {
    std::fprintf(stderr, "usage: assetgen --out DIR --font FILE [--font-license FILE]\n");
    return 2;
  }
  try {
    std::filesystem::create_directories(out.root + "/data");
    CopyFont(out, license);
    GenerateInterface(out);
    GenerateScenes(out);
    GenerateGardenObjects(out);
    GenerateSounds(out);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "assetgen: %s\n", e.what());
    return 1;
  }
  return 0;
}
