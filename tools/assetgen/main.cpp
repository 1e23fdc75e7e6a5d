// assetgen --out <bundle contents folder> --font <font file> [--font-license <licence file>]
//   writes every picture and sound of the bundle, and the empty data/ folder.
// assetgen --bundle <bundle contents folder> [--contact-sheet <file.png>] [--scene-preview <folder>]
//   reads a generated bundle back for looking at it.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "generators.h"
#include "preview/preview.h"

namespace {

struct Arguments {
  Output out;
  std::string license, bundle, contactSheet, scenePreview;
};

Arguments Parse(int argc, char** argv) {
  Arguments a;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string flag = argv[i], value = argv[i + 1];
    if (flag == "--out") a.out.root = value;
    else if (flag == "--font") a.out.fontPath = value;
    else if (flag == "--font-license") a.license = value;
    else if (flag == "--bundle") a.bundle = value;
    else if (flag == "--contact-sheet") a.contactSheet = value;
    else if (flag == "--scene-preview") a.scenePreview = value;
  }
  return a;
}

void Generate(const Arguments& a) {
  std::filesystem::create_directories(a.out.root + "/data");
  CopyFont(a.out, a.license);
  GenerateInterface(a.out);
  GenerateScenes(a.out);
  GenerateGardenObjects(a.out);
  GenerateSounds(a.out);
}

void Look(const Arguments& a) {
  const Output bundle{a.bundle, ""};
  if (!a.contactSheet.empty()) WriteContactSheet(bundle, a.contactSheet);
  if (!a.scenePreview.empty()) WriteScenePreviews(bundle, a.scenePreview);
}

} // namespace

int main(int argc, char** argv) {
  const Arguments a = Parse(argc, argv);
  const bool generate = !a.out.root.empty() && !a.out.fontPath.empty();
  if (!generate && a.bundle.empty()) {
    std::fprintf(stderr,
                 "usage: assetgen --out DIR --font FILE [--font-license FILE]\n"
                 "       assetgen --bundle DIR [--contact-sheet FILE] [--scene-preview DIR]\n");
    return 2;
  }
  try {
    if (generate) Generate(a);
    if (!a.bundle.empty()) Look(a);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "assetgen: %s\n", e.what());
    return 1;
  }
  return 0;
}
