// Noisy textures shared by the effects and the ambience: swept noise, scattered grains
// (gravel, leaves, soil), water drops and running water. Each takes the Rng it draws from.
#pragma once

#include "sounds/dsp.h"

// Noise through a band-pass whose centre follows centreHz, shaped by amplitude (both over seconds).
Mono SweptNoise(Rng& rng, double seconds, const Curve& centreHz, double q, const Curve& amplitude);

// Short bursts of band-passed noise scattered at random: perSecond is their rate over time,
// amplitude their loudness over time; each burst lasts shortest..longest seconds and is centred
// between lowHz and highHz.
struct GrainShape {
  double lowHz, highHz, shortest, longest;
};
Mono Grains(Rng& rng, double seconds, const Curve& perSecond, const Curve& amplitude, GrainShape shape);

// A drop falling into water: a ringing bubble whose pitch rises by the factor rise as it dies.
Mono Bubble(double hz, double seconds, double rise);

// Drops scattered at random over seconds, perSecond of them, pitched between lowHz and highHz.
Mono Drops(Rng& rng, double seconds, const Curve& perSecond, double lowHz, double highHz, double length);

// Water falling into a basin: a wash of noise with drops in it, steady over seconds.
Mono RunningWater(Rng& rng, double seconds, double brightness);
