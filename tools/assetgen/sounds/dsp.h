// Building blocks of the synthesised sounds: mono sample buffers at kSampleRate (floats, -1..1),
// filters, breakpoint curves, mixing, levelling and a small stereo reverb. Noise always comes
// from a seeded Rng, so every sound is the same on every run.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "common/canvas.h"
#include "common/ogg.h"

using Mono = std::vector<float>;

constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2 * kPi;

int Samples(double seconds);
double NoteHz(double midi);  // A4 (69) = 440 Hz
double DbToGain(double db);

// A value that moves linearly between breakpoints (time in seconds, value); it holds the
// first value before the first point and the last after the last.
class Curve {
 public:
  Curve(std::initializer_list<std::pair<double, double>> points);
  explicit Curve(std::vector<std::pair<double, double>> points);
  double At(double t) const;

 private:
  std::vector<std::pair<double, double>> points_;
};

// Second-order filter after the well-known audio cookbook formulas. The Set* calls keep the
// filter's memory, so a filter can sweep while it runs.
class Biquad {
 public:
  static Biquad LowPass(double hz, double q = 0.707);
  static Biquad HighPass(double hz, double q = 0.707);
  static Biquad BandPass(double hz, double q);  // peak gain 1
  void SetLowPass(double hz, double q = 0.707);
  void SetHighPass(double hz, double q = 0.707);
  void SetBandPass(double hz, double q);
  float Process(float x);
  void Apply(Mono& samples);

 private:
  void SetCoefficients(double b0, double b1, double b2, double a0, double a1, double a2);
  double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

Mono WhiteNoise(Rng& rng, int count);
// Noise with the power falling 3 dB an octave, softer on the ear than white noise.
Mono PinkNoise(Rng& rng, int count);

// A sine whose frequency (Hz) and level follow functions of the time in seconds; overtone adds
// that much of the second harmonic.
Mono Sweep(double seconds, const std::function<double(double)>& hz,
           const std::function<double(double)>& level, double overtone = 0);

// Band-limited sawtooth following a pitch curve (Hz over seconds), for voices and animals.
Mono Sawtooth(const Curve& hz, double seconds);

// Adds source, times gain, into target from sample offset on; target grows when needed.
void MixInto(Mono& target, const Mono& source, int offset, double gain = 1);
// The same into both channels with an equal-power pan (-1 left .. 1 right).
void MixInto(StereoBuffer& target, const Mono& source, int offset, double gain, double pan);
// The same with the pan following a curve over the source's own seconds: a sound passing by.
void MixInto(StereoBuffer& target, const Mono& source, int offset, double gain, const Curve& pan);
void Multiply(Mono& samples, const Curve& gain);  // gain over seconds
void FadeEdges(Mono& samples, double fadeIn, double fadeOut);
void FadeEdges(StereoBuffer& sound, double fadeIn, double fadeOut);
void RemoveDc(Mono& samples);
StereoBuffer Silence(int count);

// Scales a sound so that its loudest tenth of a second has the given RMS level (dBFS), but
// never lets a peak rise above peakDb. The loudness figure is a fair stand-in for how loud a
// short sound seems, so effects levelled alike sound alike.
void Level(Mono& samples, double loudnessDb, double peakDb);
void Level(StereoBuffer& sound, double loudnessDb, double peakDb);
// One gain for a set of sounds, so that they keep their balance: the loudest meets the level,
// the others stay as much quieter as they were.
void Level(const std::vector<StereoBuffer*>& sounds, double loudnessDb, double peakDb);

// A Schroeder-Moorer room (parallel damped combs, then all-passes) giving a stereo tail.
class Reverb {
 public:
  Reverb(double roomSize, double damping);
  std::pair<float, float> Process(float input);

 private:
  struct Comb {
    std::vector<float> line;
    std::size_t at = 0;
    float store = 0;
  };
  struct AllPass {
    std::vector<float> line;
    std::size_t at = 0;
  };
  float Run(std::vector<Comb>& combs, std::vector<AllPass>& passes, float input);
  std::vector<Comb> combsLeft_, combsRight_;
  std::vector<AllPass> passesLeft_, passesRight_;
  float feedback_, damping_;
};

// Adds a reverb tail at the wet level. looped: the sound is a seamless loop, so the tail of its
// end rings on into its beginning (the room is run through the loop once before it is heard).
void AddReverb(StereoBuffer& sound, double wet, double roomSize, double damping, bool looped);
