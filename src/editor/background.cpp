/*
 * Keeps the registered scenes and the current one's pictures. AddBackground and LoadBackground
 * both go through MakeCurrent, which reloads grass variant 0 and the mask. SetGrass swaps only the
 * grass picture.
 */
#include "editor/background.h"

#include "platform/draw.h"
#include "platform/system.h"

namespace {

// Scenes are opaque full-screen pictures: neither masked nor filtered.
constexpr int kSceneFlags = 0;

}  // namespace

std::shared_ptr<TBackground> TBackground::Create(const std::string& name) {
  auto scene = std::make_shared<TBackground>();
  scene->name = name;
  scene->grassPaths = {name + "/1.jpg", name + "/2.jpg", name + "/3.jpg"};
  scene->maskPath = name + "/mask.png";
  return scene;
}

void TBgManager::MakeCurrent(const std::shared_ptr<TBackground>& scene) {
  current = scene;
  // Resetting grass to 0 keeps it in step with the picture just loaded.
  image = LoadImage(current->grassPaths[0], kSceneFlags);
  grass = 0;
  mask = LoadImage(current->maskPath, kSceneFlags);
}

int TBgManager::AddBackground(const std::string& name) {
  backgrounds.push_back(TBackground::Create(name));
  // count mirrors the list size and is used for wrapping the chooser's index.
  count = static_cast<int>(backgrounds.size());
  MakeCurrent(backgrounds.back());
  return 0;
}

int TBgManager::LoadBackground(const std::string& name) {
  for (const auto& scene : backgrounds) {
    if (scene->name == name) {
      MakeCurrent(scene);
      break;
    }
  }
  return 0;
}

int TBgManager::SetGrass(int variant, int force) {
  // force 0 skips reloading a variant already shown; force 1 reloads it anyway.
  if (force == 0 && grass == variant) return 0;
  if (variant < 0 || variant > 2) {
    Notify("Trawsko musi miec numery od 0 do 2");
    return 0;
  }
  // No scene registered yet: there is nothing to show.
  if (!current) return 0;
  grass = variant;
  const std::string& path = current->grassPaths[static_cast<std::size_t>(variant)];
  image = LoadImage(path, kSceneFlags);
  // grass has already changed, so a failed load leaves image empty and DrawBackground ends the
  // program on the next frame.
  if (!image) Notify("Cos sie wywala przy ladowaniu " + path);
  return 1;
}

int TBgManager::DrawBackground() {
  if (!image) {
    Notify("Nie zaladowano zadnego tla");
    End();
  }
  DrawImage(image, 0, 0);
  return 0;
}
