/*
 * Keeps the start screen's clouds: TChmurki holds them in a vector and passes each Przesun and
 * Rysuj call to every cloud in insertion order, while each cloud times its own steps.
 */
#include "screens/clouds.h"

#include "platform/display.h"
#include "platform/draw.h"
#include "platform/timer.h"

std::shared_ptr<TCloud> TCloud::Constructor(const Image& image, float delay, int cx, int cy) {
  auto cloud = std::make_shared<TCloud>();
  cloud->image = image;
  cloud->delay = delay;
  cloud->lastMove = MilliSecs();
  cloud->y = cy - ImageHeight(image) / 2;
  // For example, a 200-pixel-wide picture centred on cx 70 starts at x -30.
  cloud->x = float(cx - ImageWidth(image) / 2);
  return cloud;
}

int TCloud::Paint() {
  DrawImage(image, x, y, 0);
  return 0;
}

int TCloud::Move() {
  if (float(MilliSecsBetween(lastMove, MilliSecs())) < delay) return 0;
  // Timed anew from this step, so a long wait never earns more than one step.
  lastMove = MilliSecs();
  x += 0.1f;
  // Minus the width puts the whole picture just off the left edge, so it slides back in.
  if (x >= float(GraphicsWidth())) x = float(-ImageWidth(image));
  return 0;
}

int TChmurki::Rysuj() {
  for (const auto& cloud : clouds) cloud->Paint();
  return 0;
}

int TChmurki::DodajChmurke(const Image& image, int delay, int cx, int cy) {
  clouds.push_back(TCloud::Constructor(image, float(delay), cx, cy));
  return 0;
}

int TChmurki::Przesun() {
  for (const auto& cloud : clouds) cloud->Move();
  return 0;
}
