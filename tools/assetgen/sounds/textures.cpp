/*
 * Builds noisy textures from random draws. Scatter picks event times at a rate that changes over
 * time, and Grains and Drops place one decaying noise burst or Bubble at each of those times.
 * SweptNoise runs white noise through a band-pass that is retuned as it plays. RunningWater layers
 * filtered pink noise, a slow swell in loudness and a bed of Drops.
 */
#include "sounds/textures.h"

#include <cmath>

namespace {

// Random event times over seconds at a rate that follows perSecond, in steps of a millisecond.
std::vector<double> Scatter(Rng& rng, double seconds, const Curve& perSecond) {
  std::vector<double> times;
  constexpr double kStep = 0.001;
  // Each millisecond holds an event with chance rate × 0.001: at 60 per second that is 0.06, about
  // 60 events a second. Each time is then moved to a random point inside its millisecond. A step
  // holds at most one event, so rates above 1000 per second count as 1000.
  for (double t = 0; t < seconds; t += kStep)
    if (rng.Uniform(0, 1) < perSecond.At(t) * kStep) times.push_back(t + rng.Uniform(0, kStep));
  return times;
}

// Spreads values evenly in pitch rather than in Hz: between 500 and 2000, a draw of 0.5 gives
// 1000.
double LogUniform(Rng& rng, double low, double high) { return low * std::pow(high / low, rng.Uniform(0, 1)); }

}  // namespace

Mono SweptNoise(Rng& rng, double seconds, const Curve& centreHz, double q, const Curve& amplitude) {
  Mono out = WhiteNoise(rng, Samples(seconds));
  Biquad filter;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    // The centre is set again only every 32 samples, so centreHz is followed in steps.
    if (i % 32 == 0) filter.SetBandPass(centreHz.At(t), q);
    out[i] = static_cast<float>(filter.Process(out[i]) * amplitude.At(t));
  }
  return out;
}

Mono Grains(Rng& rng, double seconds, const Curve& perSecond, const Curve& amplitude, GrainShape shape) {
  Mono out(Samples(seconds));
  for (double t : Scatter(rng, seconds, perSecond)) {
    const double length = rng.Uniform(shape.shortest, shape.longest);
    Mono grain = WhiteNoise(rng, Samples(length));
    Biquad::BandPass(LogUniform(rng, shape.lowHz, shape.highHz), 1.5).Apply(grain);
    for (std::size_t i = 0; i < grain.size(); ++i)
      grain[i] *= static_cast<float>(std::exp(-5.0 * i / grain.size()));
    MixInto(out, grain, Samples(t), amplitude.At(t) * rng.Uniform(0.3, 1.0) * 3);
  }
  out.resize(Samples(seconds));
  return out;
}

Mono Bubble(double hz, double seconds, double rise) {
  Mono out(Samples(seconds));
  double phase = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate, progress = t / seconds;
    // Pitch bends on a square curve: with rise 2 it is 1.25·hz halfway and 2·hz at the end.
    phase += hz * (1 + (rise - 1) * progress * progress) / kSampleRate;
    const double attack = std::min(1.0, t / 0.0015);
    out[i] = static_cast<float>(attack * std::exp(-4 * progress) * std::sin(kTwoPi * phase));
  }
  return out;
}

Mono Drops(Rng& rng, double seconds, const Curve& perSecond, double lowHz, double highHz, double length) {
  Mono out(Samples(seconds));
  for (double t : Scatter(rng, seconds, perSecond)) {
    const double hz = LogUniform(rng, lowHz, highHz);
    MixInto(out, Bubble(hz, length * rng.Uniform(0.6, 1.4), rng.Uniform(1.3, 2.2)), Samples(t),
            rng.Uniform(0.2, 1.0));
  }
  out.resize(Samples(seconds));
  return out;
}

Mono RunningWater(Rng& rng, double seconds, double brightness) {
  Mono wash = PinkNoise(rng, Samples(seconds));
  Biquad::HighPass(350).Apply(wash);
  Biquad::LowPass(2500 + 4000 * brightness).Apply(wash);
  // The splashing comes and goes a little, as falling water does.
  Mono swell = PinkNoise(rng, Samples(seconds));
  Biquad::LowPass(6).Apply(swell);
  // The swell is low-passed at 6 Hz, so this gain drifts slowly around 0.6 and up.
  for (std::size_t i = 0; i < wash.size(); ++i) wash[i] *= static_cast<float>(0.6 + 4 * std::fabs(swell[i]));
  MixInto(wash, Drops(rng, seconds, Curve{{0, 60}}, 500 + 700 * brightness, 2500 + 2500 * brightness, 0.04),
          0, 0.25);
  return wash;
}
