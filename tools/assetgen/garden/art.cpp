/*
 * Places ground footprints: ry is half the band, the centre 0.9 ry above the box bottom.
 */
#include "garden/art.h"

namespace garden {

Footprint BaseFootprint(double width, double height, double cx, double share, double band) {
  const double ry = height * band / 2;
  return {cx, height - ry * 0.9, width * share / 2, ry};
}

}  // namespace garden
