/*
 * Signal-processing toolkit shared by the sound generators: Samples turns seconds into sample
 * counts, and Curves of (time, value) points give shapes over time by linear interpolation.
 * Sources (noise, Sweep, Sawtooth) produce mono buffers, Biquad filters shape them, and MixInto
 * lays them into mono or stereo buffers at sample offsets, growing the target as needed. The
 * finishing steps work on whole buffers: Level measures loudness on a 120 Hz high-passed copy but
 * scales the original, and AddReverb runs banks of comb and all-pass delay lines over the summed
 * channels.
 */
#include "sounds/dsp.h"

#include <algorithm>
#include <cmath>
#include <limits>

int Samples(double seconds) { return static_cast<int>(std::lround(seconds * kSampleRate)); }

// Equal-tempered MIDI notes: 69 gives 440 Hz, 81 gives 880 Hz, 57 gives 220 Hz.
double NoteHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12); }

// Amplitude decibels: −20 dB gives 0.1, −6 dB about 0.5.
double DbToGain(double db) { return std::pow(10.0, db / 20); }

Curve::Curve(std::initializer_list<std::pair<double, double>> points) : points_(points) {}

Curve::Curve(std::vector<std::pair<double, double>> points) : points_(std::move(points)) {}

// Points must be non-empty and sorted by time; upper_bound finds the first point later than t, and
// the value is held flat before the first point and after the last.
double Curve::At(double t) const {
  const auto next = std::upper_bound(points_.begin(), points_.end(), t,
                                     [](double time, const auto& point) { return time < point.first; });
  if (next == points_.begin()) return next->second;
  if (next == points_.end()) return points_.back().second;
  const auto& [t0, v0] = *(next - 1);
  const auto& [t1, v1] = *next;
  // The earlier point's time is ≤ t and the later one's > t, so t1 − t0 is never zero even with
  // repeated times. Points (0, 1) and (0.2, 0) at t = 0.05 give 0.75.
  return v0 + (v1 - v0) * (t - t0) / (t1 - t0);
}

Biquad Biquad::LowPass(double hz, double q) {
  Biquad filter;
  filter.SetLowPass(hz, q);
  return filter;
}

Biquad Biquad::HighPass(double hz, double q) {
  Biquad filter;
  filter.SetHighPass(hz, q);
  return filter;
}

Biquad Biquad::BandPass(double hz, double q) {
  Biquad filter;
  filter.SetBandPass(hz, q);
  return filter;
}

namespace {

// Keeps a cut-off safely below the Nyquist frequency, where the formulas break down.
double Omega(double hz) { return kTwoPi * std::min(hz, 0.45 * kSampleRate) / kSampleRate; }

}  // namespace

void Biquad::SetLowPass(double hz, double q) {
  // The three setters share w, alpha and c and differ only in the numerator; q sets how sharp the
  // response is around hz.
  const double w = Omega(hz), alpha = std::sin(w) / (2 * q), c = std::cos(w);
  SetCoefficients((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

void Biquad::SetHighPass(double hz, double q) {
  const double w = Omega(hz), alpha = std::sin(w) / (2 * q), c = std::cos(w);
  SetCoefficients((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

void Biquad::SetBandPass(double hz, double q) {
  const double w = Omega(hz), alpha = std::sin(w) / (2 * q), c = std::cos(w);
  SetCoefficients(alpha, 0, -alpha, 1 + alpha, -2 * c, 1 - alpha);
}

void Biquad::SetCoefficients(double b0, double b1, double b2, double a0, double a1, double a2) {
  // Dividing through by a0 lets Process run without a division; a0 itself is not stored.
  b0_ = b0 / a0;
  b1_ = b1 / a0;
  b2_ = b2 / a0;
  a1_ = a1 / a0;
  a2_ = a2 / a0;
}

float Biquad::Process(float x) {
  // The last two inputs and outputs are kept between calls, so changing coefficients mid-stream
  // continues from the same history.
  const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
  x2_ = x1_;
  x1_ = x;
  y2_ = y1_;
  y1_ = y;
  return static_cast<float>(y);
}

void Biquad::Apply(Mono& samples) {
  for (float& s : samples) s = Process(s);
}

Mono WhiteNoise(Rng& rng, int count) {
  Mono noise(count);
  for (float& s : noise) s = static_cast<float>(rng.Uniform(-1, 1));
  return noise;
}

Mono PinkNoise(Rng& rng, int count) {
  // Sum of three leaky integrators at spread rates: a close fit to 1/f over the audible band.
  Mono noise(count);
  double b0 = 0, b1 = 0, b2 = 0;
  for (float& s : noise) {
    const double white = rng.Uniform(-1, 1);
    b0 = 0.99765 * b0 + white * 0.0990460;
    b1 = 0.96300 * b1 + white * 0.2965164;
    b2 = 0.57000 * b2 + white * 1.0526913;
    // Each b is a one-pole low-pass of the same white noise; the extra white term and the 0.2 set
    // the overall level.
    s = static_cast<float>((b0 + b1 + b2 + white * 0.1848) * 0.2);
  }
  return noise;
}

namespace {

// Smooths the jump of a sawtooth over one sample, removing most of its aliasing.
double PolyBlep(double phase, double step) {
  // Within one step after the wrap the correction eases the jump in, within one step before it
  // eases it out; elsewhere it is zero and the ramp is untouched.
  if (phase < step) {
    const double t = phase / step;
    return t + t - t * t - 1;
  }
  if (phase > 1 - step) {
    const double t = (phase - 1) / step;
    return t * t + t + t + 1;
  }
  return 0;
}

}  // namespace

Mono Sweep(double seconds, const std::function<double(double)>& hz,
           const std::function<double(double)>& level, double overtone) {
  Mono out(Samples(seconds));
  double phase = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    // Phase is accumulated in cycles rather than computed from t, so a changing pitch stays
    // continuous.
    phase += hz(t) / kSampleRate;
    phase -= std::floor(phase);
    out[i] =
        static_cast<float>(level(t) * (std::sin(kTwoPi * phase) + overtone * std::sin(2 * kTwoPi * phase)));
  }
  return out;
}

Mono Sawtooth(const Curve& hz, double seconds) {
  Mono wave(Samples(seconds));
  double phase = 0;
  for (std::size_t i = 0; i < wave.size(); ++i) {
    const double step = hz.At(static_cast<double>(i) / kSampleRate) / kSampleRate;
    // The correction uses this sample's step, so it follows a changing pitch.
    wave[i] = static_cast<float>(2 * phase - 1 - PolyBlep(phase, step));
    phase += step;
    phase -= std::floor(phase);
  }
  return wave;
}

void MixInto(Mono& target, const Mono& source, int offset, double gain) {
  const std::size_t start = static_cast<std::size_t>(std::max(offset, 0));
  const std::size_t skip = static_cast<std::size_t>(std::max(-offset, 0));
  // A negative offset drops that many samples from the start of source; one at or beyond its
  // length mixes nothing.
  if (skip >= source.size()) return;
  // The target grows to fit the source's end, so a mix can start past the current end, with zeros
  // before it.
  if (target.size() < start + source.size() - skip) target.resize(start + source.size() - skip);
  for (std::size_t i = skip; i < source.size(); ++i)
    target[start + i - skip] += static_cast<float>(source[i] * gain);
}

namespace {

// Equal-power pan law: a sound is as loud in the middle as at either side.
std::pair<double, double> PanGains(double pan) {
  // Pan −1 gives (√2, 0), 0 gives (1, 1) and +1 gives (0, √2); the squares always sum to 2.
  const double angle = (std::clamp(pan, -1.0, 1.0) + 1) * kPi / 4;
  return {std::cos(angle) * std::sqrt(2.0), std::sin(angle) * std::sqrt(2.0)};
}

void MixChannels(StereoBuffer& target, const Mono& left, double leftGain, const Mono& right, double rightGain,
                 int offset) {
  MixInto(target.left, left, offset, leftGain);
  MixInto(target.right, right, offset, rightGain);
  // The two channels can grow to different lengths; padding both to the longer keeps them the same
  // size.
  const std::size_t size = std::max(target.left.size(), target.right.size());
  target.left.resize(size);
  target.right.resize(size);
}

}  // namespace

void MixInto(StereoBuffer& target, const Mono& source, int offset, double gain, double pan) {
  const auto [left, right] = PanGains(pan);
  MixChannels(target, source, gain * left, source, gain * right, offset);
}

void MixInto(StereoBuffer& target, const Mono& source, int offset, double gain, const Curve& pan) {
  // Scaling copies per sample lets the sound move across the field as pan changes over time.
  Mono left = source, right = source;
  for (std::size_t i = 0; i < source.size(); ++i) {
    const auto [leftGain, rightGain] = PanGains(pan.At(static_cast<double>(i) / kSampleRate));
    left[i] *= static_cast<float>(leftGain);
    right[i] *= static_cast<float>(rightGain);
  }
  MixChannels(target, left, gain, right, gain, offset);
}

void Multiply(Mono& samples, const Curve& gain) {
  for (std::size_t i = 0; i < samples.size(); ++i)
    samples[i] *= static_cast<float>(gain.At(static_cast<double>(i) / kSampleRate));
}

void FadeEdges(Mono& samples, double fadeIn, double fadeOut) {
  const int count = static_cast<int>(samples.size());
  // Fades longer than the buffer are clamped to it, and a fade-in and fade-out may then overlap.
  const int in = std::min(Samples(fadeIn), count), out = std::min(Samples(fadeOut), count);
  // Raised-cosine ramps: no corner at either end of the fade.
  for (int i = 0; i < in; ++i) samples[i] *= static_cast<float>(0.5 - 0.5 * std::cos(kPi * i / in));
  for (int i = 0; i < out; ++i)
    samples[count - 1 - i] *= static_cast<float>(0.5 - 0.5 * std::cos(kPi * i / out));
}

void FadeEdges(StereoBuffer& sound, double fadeIn, double fadeOut) {
  FadeEdges(sound.left, fadeIn, fadeOut);
  FadeEdges(sound.right, fadeIn, fadeOut);
}

void RemoveDc(Mono& samples) {
  // A gentle high-pass at 20 Hz: takes out offsets without touching anything audible.
  Biquad::HighPass(20).Apply(samples);
}

StereoBuffer Silence(int count) { return StereoBuffer{Mono(count), Mono(count)}; }

namespace {

// Loudest RMS over windows of 0.1 s, from the summed squares of every channel given.
double LoudestWindow(const std::vector<const Mono*>& channels) {
  // Prefix sums of the mean square across channels give each window's energy with one subtraction.
  const std::size_t count = channels.front()->size();
  std::vector<double> energy(count + 1, 0);
  for (std::size_t i = 0; i < count; ++i) {
    double sum = 0;
    for (const Mono* channel : channels) sum += (*channel)[i] * (*channel)[i];
    energy[i + 1] = energy[i] + sum / channels.size();
  }
  // Windows of 0.1 s, moved in 0.01 s steps; a buffer shorter than that is measured as one window.
  const std::size_t window = std::min<std::size_t>(count, Samples(0.1));
  double loudest = 0;
  for (std::size_t end = window; end <= count; end += Samples(0.01))
    loudest = std::max(loudest, (energy[end] - energy[end - window]) / window);
  return std::sqrt(loudest);
}

double Gain(const std::vector<const Mono*>& channels, double loudnessDb, double peakDb) {
  // The ear hears little of the lowest octaves, and small speakers play less: measure what is
  // heard, above them.
  std::vector<Mono> heard;
  for (const Mono* channel : channels) {
    heard.push_back(*channel);
    Biquad::HighPass(120).Apply(heard.back());
  }
  std::vector<const Mono*> view;
  for (const Mono& channel : heard) view.push_back(&channel);
  const double loudness = LoudestWindow(view);
  double peak = 0;
  for (const Mono* channel : channels)
    for (float s : *channel) peak = std::max(peak, static_cast<double>(std::fabs(s)));
  // Silent input is left unchanged.
  if (loudness <= 0 || peak <= 0) return 1;
  // The smaller gain wins, so neither the loudness target nor the peak ceiling is passed. With −20
  // dB (0.1) and a loudest RMS of 0.05, loudness asks for 2; with −1 dB (about 0.891) and a peak
  // of 0.8, the peak allows about 1.11, which is used.
  return std::min(DbToGain(loudnessDb) / loudness, DbToGain(peakDb) / peak);
}

void Scale(Mono& samples, double gain) {
  for (float& s : samples) s = static_cast<float>(s * gain);
}

}  // namespace

void Level(Mono& samples, double loudnessDb, double peakDb) {
  Scale(samples, Gain({&samples}, loudnessDb, peakDb));
}

void Level(StereoBuffer& sound, double loudnessDb, double peakDb) {
  Level(std::vector<StereoBuffer*>{&sound}, loudnessDb, peakDb);
}

void Level(const std::vector<StereoBuffer*>& sounds, double loudnessDb, double peakDb) {
  // One gain, the smallest any buffer needs, is applied to all, so they keep their relative
  // loudness.
  double gain = std::numeric_limits<double>::max();
  for (const StereoBuffer* sound : sounds)
    gain = std::min(gain, Gain({&sound->left, &sound->right}, loudnessDb, peakDb));
  for (StereoBuffer* sound : sounds) {
    Scale(sound->left, gain);
    Scale(sound->right, gain);
  }
}

namespace {

constexpr int kCombLengths[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr int kAllPassLengths[] = {556, 441, 341, 225};
// The lengths are in samples, so the room's timing depends on kSampleRate.
constexpr int kStereoSpread = 23;  // the right channel's lines are this much longer

}  // namespace

Reverb::Reverb(double roomSize, double damping)
    : feedback_(static_cast<float>(0.7 + 0.28 * roomSize)), damping_(static_cast<float>(0.4 * damping)) {
  for (int length : kCombLengths) {
    combsLeft_.push_back(Comb{std::vector<float>(length)});
    combsRight_.push_back(Comb{std::vector<float>(length + kStereoSpread)});
  }
  for (int length : kAllPassLengths) {
    passesLeft_.push_back(AllPass{std::vector<float>(length)});
    passesRight_.push_back(AllPass{std::vector<float>(length + kStereoSpread)});
  }
}

float Reverb::Run(std::vector<Comb>& combs, std::vector<AllPass>& passes, float input) {
  float out = 0;
  for (Comb& comb : combs) {
    const float delayed = comb.line[comb.at];
    // A one-pole low-pass inside each comb's feedback, so high frequencies die away faster than
    // low ones.
    comb.store = delayed * (1 - damping_) + comb.store * damping_;
    comb.line[comb.at] = input + comb.store * feedback_;
    if (++comb.at == comb.line.size()) comb.at = 0;
    // The combs run in parallel on the same input and their outputs are summed.
    out += delayed;
  }
  for (AllPass& pass : passes) {
    const float delayed = pass.line[pass.at];
    // The all-passes run in series with feedback 0.5, spreading the echoes in time.
    pass.line[pass.at] = out + delayed * 0.5f;
    if (++pass.at == pass.line.size()) pass.at = 0;
    out = delayed - out;
  }
  return out;
}

std::pair<float, float> Reverb::Process(float input) {
  // The small input gain offsets the summed combs and their high feedback.
  constexpr float kInputGain = 0.015f;
  return {Run(combsLeft_, passesLeft_, input * kInputGain),
          Run(combsRight_, passesRight_, input * kInputGain)};
}

void AddReverb(StereoBuffer& sound, double wet, double roomSize, double damping, bool looped) {
  Reverb room(roomSize, damping);
  // Both channels must be the same length.
  const std::size_t count = sound.left.size();
  if (looped) {
    // The room forgets within a few seconds, so hearing the loop's last stretch is enough.
    const std::size_t warmUp = std::min<std::size_t>(count, Samples(8));
    // For a loop, its last 8 seconds are run through first, so the tail that carries over the loop
    // point is already in the lines when the start is processed.
    for (std::size_t i = count - warmUp; i < count; ++i) room.Process(sound.left[i] + sound.right[i]);
  }
  for (std::size_t i = 0; i < count; ++i) {
    // The channels are summed into one input; the outputs differ only through the longer
    // right-hand lines.
    const auto [left, right] = room.Process(sound.left[i] + sound.right[i]);
    sound.left[i] += static_cast<float>(wet * left);
    sound.right[i] += static_cast<float>(wet * right);
  }
}
