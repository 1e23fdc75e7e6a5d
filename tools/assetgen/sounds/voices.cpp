#include "sounds/voices.h"

#include <algorithm>
#include <cmath>

namespace {

// One cycle of a harmonic spectrum, read with linear interpolation: sustained notes cost one
// table look-up a sample instead of a sine per harmonic.
class Wavetable {
 public:
  explicit Wavetable(const std::vector<double>& harmonics) : table_(kSize + 1) {
    for (int i = 0; i <= kSize; ++i) {
      double sum = 0;
      for (std::size_t k = 0; k < harmonics.size(); ++k)
        sum += harmonics[k] * std::sin(kTwoPi * static_cast<double>(k + 1) * i / kSize);
      table_[i] = static_cast<float>(sum);
    }
  }
  // phase in cycles, 0 <= phase < 1 (see Advance).
  float At(double phase) const {
    const double position = phase * kSize;
    const int index = static_cast<int>(position);
    const double fraction = position - index;
    return static_cast<float>(table_[index] + fraction * (table_[index + 1] - table_[index]));
  }

 private:
  static constexpr int kSize = 4096;
  std::vector<float> table_;
};

// Moves a phase in cycles on by step (less than a cycle), keeping it within one cycle.
double Advance(double& phase, double step) {
  phase += step;
  if (phase >= 1) phase -= 1;
  return phase;
}

// Attack, hold and release for sustained notes; the hold may sag towards sustain level.
double HeldEnvelope(double t, double attack, double held, double release, double sustain, double sag) {
  if (t < attack) return 0.5 - 0.5 * std::cos(kPi * t / attack);
  const double body = sustain + (1 - sustain) * std::exp(-(t - attack) / sag);
  if (t < held) return body;
  const double end = sustain + (1 - sustain) * std::exp(-(std::max(held, attack) - attack) / sag);
  return t < held + release ? end * (0.5 + 0.5 * std::cos(kPi * (t - held) / release)) : 0;
}

// The held envelope read sample after sample, computed every 32 samples and joined by straight
// lines: it moves slowly, and computed at every sample it would cost more than the tone itself.
class HeldShape {
 public:
  HeldShape(double attack, double held, double release, double sustain, double sag)
      : attack_(attack), held_(held), release_(release), sustain_(sustain), sag_(sag) {}

  // The level at the next sample.
  double Next() {
    if (step_ == kStep) step_ = 0;
    if (step_ == 0) {
      from_ = At(sample_);
      to_ = At(sample_ + kStep);
    }
    ++sample_;
    return from_ + (to_ - from_) * static_cast<double>(step_++) / kStep;
  }

 private:
  static constexpr std::size_t kStep = 32;
  double At(std::size_t sample) const {
    return HeldEnvelope(static_cast<double>(sample) / kSampleRate, attack_, held_, release_, sustain_, sag_);
  }
  double attack_, held_, release_, sustain_, sag_;
  std::size_t sample_ = 0, step_ = 0;
  double from_ = 0, to_ = 0;
};

}  // namespace

Mono Partials(double hz, const std::vector<Partial>& partials, double attack, double velocity,
              double maxSeconds) {
  double longest = 0;
  for (const Partial& p : partials) longest = std::max(longest, p.decay);
  constexpr double kFadedOut = 5.75;  // time constants to fall by 50 dB, below hearing in the mix
  Mono out(Samples(std::min(attack + kFadedOut * longest, maxSeconds)));
  const int attackSamples = std::max(1, Samples(attack));
  for (const Partial& p : partials) {
    const double f = hz * p.ratio;
    if (f > 18000) continue;
    // sin(n w) by its two-term recurrence, each partial only until it has faded out.
    const double twoCos = 2 * std::cos(kTwoPi * f / kSampleRate);
    const double fall = std::exp(-1.0 / (p.decay * kSampleRate));
    const std::size_t length = std::min<std::size_t>(out.size(), Samples(attack + kFadedOut * p.decay));
    double level = p.amplitude * velocity, previous = -std::sin(kTwoPi * f / kSampleRate), current = 0;
    for (std::size_t i = 0; i < length; ++i) {
      out[i] += static_cast<float>(level * current);
      const double next = twoCos * current - previous;
      previous = current;
      current = next;
      level *= fall;
    }
  }
  for (int i = 0; i < std::min<int>(attackSamples, out.size()); ++i)
    out[i] *= static_cast<float>(0.5 - 0.5 * std::cos(kPi * i / attackSamples));
  return out;
}

Mono Marimba(double hz, double velocity) {
  const double ring = std::clamp(0.8 * std::sqrt(220 / hz), 0.25, 1.3);
  return Partials(hz,
                  {{1, 1, ring},
                   {3.93, 0.25 * velocity, ring * 0.16},
                   {9.2, 0.07 * velocity, ring * 0.05},
                   {0.5, 0.04, ring * 0.3}},
                  0.0025, velocity);
}

Mono Pluck(double hz, double seconds, double velocity) {
  // A string plucked a fifth of the way along: harmonics fall off and die faster the higher
  // they are; a slight stiffness stretches them as on a real string.
  const double ring = std::clamp(1.4 * std::pow(200 / hz, 0.4), 0.3, 2.2);
  std::vector<Partial> partials;
  for (int k = 1; k <= 14 && k * hz < 12000; ++k) {
    const double shape = std::fabs(std::sin(kPi * k * 0.2)) / std::pow(k, 1.1);
    const double bright = std::pow(0.68 + 0.3 * velocity, k - 1);
    partials.push_back({k * std::sqrt(1 + 0.00008 * k * k), shape * bright, ring / (1 + 0.45 * (k - 1))});
  }
  const double damp = seconds + 0.12;
  Mono out = Partials(hz, partials, 0.002, velocity, damp);
  FadeEdges(out, 0, std::min(0.12, damp));
  return out;
}

Mono Flute(double hz, double seconds, double velocity, Rng& rng) {
  static const Wavetable kTone({1, 0.32, 0.12, 0.05, 0.02});
  const double release = 0.18;
  Mono out(Samples(seconds + release));
  Mono breath = WhiteNoise(rng, static_cast<int>(out.size()));
  Biquad::BandPass(hz * 2, 1.5).Apply(breath);
  HeldShape shape(0.07, seconds, release, 0.85, 0.5);
  double phase = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double vibratoDepth = 0.004 * std::clamp((t - 0.25) / 0.4, 0.0, 1.0);
    const double step = hz * (1 + vibratoDepth * std::sin(kTwoPi * 5.2 * t)) / kSampleRate;
    const double chiff = 0.25 * std::exp(-t / 0.04);
    out[i] = static_cast<float>(velocity * shape.Next() *
                                (kTone.At(Advance(phase, step)) + (0.05 + chiff) * breath[i]));
  }
  return out;
}

Mono Pad(double hz, double seconds, double velocity) {
  static const Wavetable kTone({1, 0.33, 0.17, 0.1, 0.06, 0.04, 0.025, 0.015});
  const double release = 0.9;
  Mono out(Samples(seconds + release));
  constexpr double kDetune[] = {-0.004, 0, 0.0045};
  double phases[] = {0, 0.33, 0.71};
  HeldShape shape(0.45, seconds, release, 0.8, 1.5);
  for (std::size_t i = 0; i < out.size(); ++i) {
    double sum = 0;
    for (int v = 0; v < 3; ++v) sum += kTone.At(Advance(phases[v], hz * (1 + kDetune[v]) / kSampleRate));
    out[i] = static_cast<float>(velocity * shape.Next() * sum / 3);
  }
  return out;
}

Mono Bass(double hz, double seconds, double velocity) {
  static const Wavetable kTone({1, 0.5, 0.22, 0.08, 0.03});
  const double release = 0.09;
  Mono out(Samples(seconds + release));
  HeldShape shape(0.008, seconds, release, 0.45, 0.35);
  double phase = 0;
  for (std::size_t i = 0; i < out.size(); ++i)
    out[i] = static_cast<float>(velocity * shape.Next() * kTone.At(Advance(phase, hz / kSampleRate)));
  return out;
}

Mono Glockenspiel(double hz, double velocity) {
  return Partials(hz, {{1, 1, 0.9}, {2.76, 0.3, 0.3}, {5.4, 0.12, 0.1}, {8.93, 0.05, 0.05}}, 0.0012,
                  velocity);
}

Mono Bell(double hz, double seconds, double velocity) {
  // Hum, prime, minor-third tierce, quint, nominal and upper partials; each doubled a hair
  // apart, so the bell's note slowly beats as a cast bell does.
  const std::vector<std::pair<double, double>> tones = {{0.5, 0.6},  {1, 0.8},    {1.19, 0.55}, {1.5, 0.35},
                                                        {2, 0.7},    {2.51, 0.3}, {2.66, 0.2},  {3.01, 0.22},
                                                        {4.1, 0.12}, {5.2, 0.06}};
  std::vector<Partial> partials;
  for (const auto& [ratio, amplitude] : tones) {
    const double decay = seconds / std::pow(ratio + 0.5, 0.9);
    partials.push_back({ratio, amplitude, decay});
    partials.push_back({ratio * 1.0016, amplitude * 0.6, decay});
  }
  return Partials(hz, partials, 0.002, velocity);
}

Mono Kick(double velocity) {
  Mono out = Sweep(
      0.4, [](double t) { return 48 + 70 * std::exp(-t / 0.03); },
      [=](double t) { return velocity * std::exp(-t / 0.13); });
  FadeEdges(out, 0.002, 0.05);
  return out;
}

Mono Shaker(double velocity, Rng& rng) {
  Mono out = WhiteNoise(rng, Samples(0.14));
  Biquad::BandPass(7000, 1.2).Apply(out);
  Multiply(out, Curve{{0, 0}, {0.018, 1}, {0.05, 0.35}, {0.14, 0}});
  for (float& s : out) s *= static_cast<float>(velocity);
  return out;
}

Mono WoodBlock(double hz, double velocity) {
  return Partials(hz, {{1, 1, 0.045}, {2.57, 0.35, 0.02}, {4.1, 0.1, 0.008}}, 0.0008, velocity);
}

Mono Tambourine(double velocity, Rng& rng) {
  Mono out = WhiteNoise(rng, Samples(0.22));
  Biquad::HighPass(6500).Apply(out);
  Multiply(out, Curve{{0, 0}, {0.004, 1}, {0.03, 0.3}, {0.22, 0}});
  MixInto(out, Partials(5200, {{1, 0.2, 0.09}, {1.37, 0.15, 0.07}, {1.79, 0.1, 0.05}}, 0.001, 1), 0);
  for (float& s : out) s *= static_cast<float>(velocity);
  return out;
}
