// The three garden scenes (three grass variants and a mask each) and the start screen's
// sky, scenery and clouds.
#include <cstdint>
#include <future>
#include <stdexcept>
#include <vector>

#include "generators.h"
#include "scenes/lawn.h"
#include "scenes/paint.h"
#include "scenes/palette.h"
#include "scenes/scene.h"
#include "scenes/start_screen.h"

namespace scenes {

namespace {

constexpr int kShadowBlur = 10;
constexpr double kShadowAlpha = 0.4;

// The lawn that every scene keeps free for the garden, clear of the palette's panels.
constexpr int kFreeLeft = 240, kFreeTop = 280, kFreeRight = 800, kFreeBottom = 700;

void PaintVariant(const Scene& scene, const Season& season, cairo_t* cr) {
  scene.paintBack(cr, season);
  // Thousands of blades filled through a curved clip are slow: paint them on their own layer
  // and clip once.
  Canvas lawn(kWidth, kHeight);
  PaintLawn(lawn.cr(), season, scene.lawnBackY, scene.seed);
  cairo_save(cr);
  scene.addLawn(cr);
  cairo_clip(cr);
  cairo_set_source_surface(cr, lawn.surface(), 0, 0);
  cairo_paint(cr);
  cairo_restore(cr);
  SoftShadow(cr, scene.paintShadows, kShadowBlur, kShadowAlpha);
  scene.paintFront(cr, season);
  PaintVignette(cr, kWidth, kHeight);
}

// Opaque wherever the lawn is not, and wherever something stands on it. The front layer is
// the same shape in every season, so one season's drawing gives the outline.
void PaintMask(const Scene& scene, Canvas& mask) {
  cairo_t* cr = mask.cr();
  SetSource(cr, kRed);
  cairo_paint(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  scene.addLawn(cr);
  cairo_fill(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  Canvas front(kWidth, kHeight);
  scene.paintFront(front.cr(), SeasonOf(1));
  SetSource(cr, kRed);
  cairo_mask_surface(cr, front.surface(), 0, 0);
}

// Collision tests count a pixel as solid from half alpha up; store exactly that, so the
// file says plainly which pixels block.
void Binarize(Canvas& mask) {
  cairo_surface_flush(mask.surface());
  auto* data = cairo_image_surface_get_data(mask.surface());
  const int stride = cairo_image_surface_get_stride(mask.surface());
  for (int y = 0; y < mask.height(); ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
    for (int x = 0; x < mask.width(); ++x)
      row[x] = (row[x] >> 24) >= 128 ? 0xffd9453bu : 0u;  // opaque kRed or nothing
  }
  cairo_surface_mark_dirty(mask.surface());
}

void CheckFreeLawn(const Canvas& mask, const std::string& folder) {
  cairo_surface_flush(mask.surface());
  const auto* data = cairo_image_surface_get_data(mask.surface());
  const int stride = cairo_image_surface_get_stride(mask.surface());
  for (int y = kFreeTop; y <= kFreeBottom; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
    for (int x = kFreeLeft; x <= kFreeRight; ++x)
      if (row[x] >> 24)
        throw std::runtime_error(folder + " mask blocks the free lawn at " + std::to_string(x) + "," +
                                 std::to_string(y));
  }
}

void GenerateScene(const Output& out, const Scene& scene) {
  const std::string dir = "gfx/backgrounds/" + scene.folder + "/";
  for (int variant = 0; variant < 3; ++variant) {
    Canvas picture(kWidth, kHeight);
    PaintVariant(scene, SeasonOf(variant), picture.cr());
    picture.SaveJpeg(out.Path(dir + std::to_string(variant + 1) + ".jpg"), 90);
  }
  Canvas mask(kWidth, kHeight);
  PaintMask(scene, mask);
  Binarize(mask);
  CheckFreeLawn(mask, scene.folder);
  mask.SavePng(out.Path(dir + "mask.png"));
}

}  // namespace

}  // namespace scenes

// The scenes and the start screen share nothing, so they are painted side by side; every
// task draws from its own seeds, so the files do not depend on the order they finish in.
void GenerateScenes(const Output& out) {
  std::vector<std::future<void>> tasks;
  for (const scenes::Scene& scene : {scenes::Village(), scenes::Plaza(), scenes::Park()})
    tasks.push_back(std::async(std::launch::async, [&out, scene] { scenes::GenerateScene(out, scene); }));
  tasks.push_back(std::async(std::launch::async, [&out] { scenes::GenerateStartScreen(out); }));
  for (auto& task : tasks) task.get();
}
