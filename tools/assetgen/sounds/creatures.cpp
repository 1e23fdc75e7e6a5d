/*
 * Renders each creature or passage as a mono buffer from two building blocks in the dsp layer:
 * Whistle, a near-pure tone swept along pitch and amplitude curves, and Voiced, a sawtooth buzz
 * blended with noise and shaped by three moving formant band-passes. Birdsong is assembled by Run,
 * which mixes note after note into one buffer at running start times. The animal and crowd voices
 * first build their pitch, loudness and formant curves, then render them in one Voiced call. Hens,
 * Murmur, Footsteps and Cart mix events into a buffer of the requested length and trim it back at
 * the end, since late events can run past it.
 */
#include "sounds/creatures.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "sounds/textures.h"
#include "sounds/voices.h"

namespace {

// Formant frequencies of a few vowels (an adult speaker); scale shrinks or grows the throat.
Formants Vowel(char vowel, double scale) {
  // Each row pins one vowel's three formant frequencies; a linear scan over the rows finds it.
  struct Table {
    char vowel;
    double f1, f2, f3;
  };
  static const Table kVowels[] = {{'a', 730, 1090, 2440}, {'e', 530, 1840, 2480}, {'i', 300, 2250, 3000},
                                  {'o', 570, 840, 2410},  {'u', 320, 870, 2240},  {'m', 250, 900, 2200}};
  for (const Table& v : kVowels)
    if (v.vowel == vowel)
      return {Curve{{0, v.f1 * scale}}, Curve{{0, v.f2 * scale}}, Curve{{0, v.f3 * scale}}};
  // Any character not in the table falls back to the 'a' row, so the recursion ends after one
  // step. Each frequency is multiplied by scale: 'a' at 1.35 gives 985.5, 1471.5 and 3294 Hz.
  return Vowel('a', scale);
}

// Formant curves gliding through vowels at the given times.
Formants VowelPath(const std::vector<std::pair<double, char>>& path, double scale) {
  std::vector<std::pair<double, double>> f1, f2, f3;
  // Each vowel becomes one point per formant at its time. Curve interpolates linearly between
  // points, so the throat glides from vowel to vowel and holds the first and last vowel outside
  // the path. Times must rise along the path.
  for (const auto& [t, vowel] : path) {
    const Formants f = Vowel(vowel, scale);
    f1.push_back({t, f.f1.At(0)});
    f2.push_back({t, f.f2.At(0)});
    f3.push_back({t, f.f3.At(0)});
  }
  return {Curve(f1), Curve(f2), Curve(f3)};
}

// A pitch curve with a little random unsteadiness, as no throat holds a note quite still.
Curve Unsteady(const Curve& hz, Rng& rng, double seconds, double depth, double step) {
  std::vector<std::pair<double, double>> points;
  // Samples the smooth curve every step seconds, running one step past the end so the last stretch
  // still has a point beyond it, and moves each point by up to depth either way. In Rooster, depth
  // 0.035 at 520 Hz puts the first point anywhere from 501.8 to 538.2 Hz.
  for (double t = 0; t <= seconds + step; t += step)
    points.push_back({t, hz.At(t) * (1 + depth * rng.Uniform(-1, 1))});
  return Curve(points);
}

// A loud, harsh voice: the buzz is clipped softly, which brightens it as a shout does.
void Harsh(Mono& samples, double drive) {
  // Dividing by tanh(drive) keeps a full-scale sample at 1 while quiet ones are lifted: with drive
  // 3, a sample of 0.1 becomes about 0.29. Samples beyond ±1 stay under ±1/tanh(drive).
  for (float& s : samples) s = static_cast<float>(std::tanh(drive * s) / std::tanh(drive));
}

// One note of a bird's song: its sound, how loud it is, and when the next note starts after
// this one's start.
struct SongNote {
  Mono sound;
  // next is the time from this note's start to the next one's, so a next shorter than the sound
  // makes notes overlap.
  double level, next;
};

// A bird's run of count notes, note(i) giving each one in turn.
Mono Run(int count, const std::function<SongNote(int)>& note, Mono song = {}, double start = 0) {
  // Starting from an existing song and start time lets a second run continue a first, as
  // WarblerTrill and BlackbirdPhrase do. note is called with i from 0 upward, so a callback may
  // keep running state between calls.
  double t = start;
  for (int i = 0; i < count; ++i) {
    const SongNote n = note(i);
    // MixInto grows song as needed, so it may begin empty.
    MixInto(song, n.sound, Samples(t), n.level);
    t += n.next;
  }
  return song;
}

// A whistled glide from one pitch to another, quick to start and fading to its end.
Mono Glide(double seconds, double fromHz, double toHz, double attack) {
  // The amplitude reaches 1 at attack and falls linearly to 0 at seconds, so attack must be below
  // seconds for the points to stay in time order.
  return Whistle(seconds, Curve{{0, fromHz}, {seconds, toHz}}, Curve{{0, 0}, {attack, 1}, {seconds, 0}});
}

}  // namespace

Mono Whistle(double seconds, const Curve& hz, const Curve& amplitude, double overtone) {
  // The lambdas hold references to the curves, which last only for the Sweep call.
  return Sweep(
      seconds, [&](double t) { return hz.At(t); }, [&](double t) { return amplitude.At(t); }, overtone);
}

Mono Voiced(Rng& rng, double seconds, const Curve& pitch, const Curve& amplitude, const Formants& formants,
            double breath) {
  Mono source = Sawtooth(pitch, seconds);
  const Mono noise = WhiteNoise(rng, static_cast<int>(source.size()));
  Biquad resonances[3];
  const Curve* tracks[] = {&formants.f1, &formants.f2, &formants.f3};
  // Bandwidths are in Hz and become q below; the higher formants are mixed quieter.
  constexpr double kBandwidth[] = {90, 110, 170}, kGain[] = {1, 0.7, 0.35};
  Mono out(source.size());
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    // The formant filters are retuned only every 32 samples; their state carries over, so retuning
    // causes no reset.
    if (i % 32 == 0)
      for (int k = 0; k < 3; ++k) {
        const double f = tracks[k]->At(t);
        // q = f / bandwidth keeps each band a fixed width in Hz: f1 at 730 Hz gives q of about
        // 8.1, a band about 90 Hz wide.
        resonances[k].SetBandPass(f, f / kBandwidth[k]);
      }
    // At breath 0 only the sawtooth drives the formants; at 0.5, as in Murmur, half the buzz is
    // mixed with the noise at full scale.
    const float excitation = static_cast<float>((1 - breath) * source[i] + breath * 2 * noise[i]);
    double sum = 0;
    for (int k = 0; k < 3; ++k) sum += kGain[k] * resonances[k].Process(excitation);
    out[i] = static_cast<float>(sum * amplitude.At(t));
  }
  return out;
}

Curve Syllables(const std::vector<std::pair<double, double>>& spans, double attack) {
  std::vector<std::pair<double, double>> points;
  for (const auto& [start, end] : spans) {
    // Each syllable rises over edge, eases to 0.85 and decays over 2·edge; capping edge at a third
    // of the span keeps the four points in order. A span of 0 to 0.07 s with attack 0.008 gives
    // points at 0, 0.008, 0.054 and 0.07 s.
    const double edge = std::min(attack, (end - start) / 3);
    // Spans must be sorted and must not overlap, or the points fall out of time order.
    points.insert(points.end(), {{start, 0}, {start + edge, 1}, {end - 2 * edge, 0.85}, {end, 0}});
  }
  return Curve(points);
}

Mono SparrowChirps(Rng& rng) {
  return Run(rng.Int(4, 7), [&](int) {
    const double length = rng.Uniform(0.05, 0.09), top = rng.Uniform(4200, 5200);
    Mono chirp = Whistle(length, Curve{{0, top * 0.8}, {length * 0.25, top}, {length, top * 0.62}},
                         Curve{{0, 0}, {length * 0.2, 1}, {length * 0.6, 0.7}, {length, 0}}, 0.2);
    // The gap of 0.06 to 0.16 s is added to the chirp's own length, so chirps never overlap.
    return SongNote{std::move(chirp), rng.Uniform(0.6, 1.0), length + rng.Uniform(0.06, 0.16)};
  });
}

Mono WarblerTrill(Rng& rng) {
  // A run of rising notes, growing louder, then a flourish of three falling ones.
  const double base = rng.Uniform(3300, 3900);
  const int notes = rng.Int(9, 13);
  const Mono trill = Run(notes, [&](int i) {
    // Each note starts 2% higher than the last and glides up by 45%; its level climbs from 0.5
    // toward 1 across the run.
    const double low = base * (1 + 0.02 * i);
    return SongNote{Glide(0.045, low, low * 1.45, 0.01), 0.5 + 0.5 * i / notes, 0.072};
  });
  const auto flourish = [&](int i) {
    const double high = base * 1.8 - 300 * i;
    return SongNote{Glide(0.09, high, high * 0.6, 0.01), 0.9, 0.11};
  };
  // The flourish starts where the trill's last slot ends, notes × 0.072 s in. Its top falls 300 Hz
  // per note: base 3500 gives 6300, 6000 and 5700 Hz, each gliding down to 60%.
  return Run(3, flourish, trill, notes * 0.072);
}

Mono BlackbirdPhrase(Rng& rng) {
  // Summed from the notes' next values, so after the first Run it holds the time where the twitter
  // begins.
  double end = 0;
  const Mono phrase = Run(rng.Int(4, 6), [&](int) {
    const double length = rng.Uniform(0.12, 0.3), from = rng.Uniform(1700, 2600),
                 to = from * rng.Uniform(0.8, 1.3);
    // A slow warble in the pitch gives the fluty, mellow quality of the song.
    std::vector<std::pair<double, double>> pitch;
    // A point every 10 ms, one past length, adds an 18 Hz vibrato of ±1.5% to the straight glide
    // from from to to.
    for (double s = 0; s <= length + 0.01; s += 0.01)
      pitch.push_back({s, (from + (to - from) * s / length) * (1 + 0.015 * std::sin(kTwoPi * 18 * s))});
    const double next = length + rng.Uniform(0.04, 0.12);
    end += next;
    return SongNote{
        Whistle(length, Curve(pitch), Curve{{0, 0}, {0.03, 1}, {length * 0.7, 0.8}, {length, 0}}, 0.25),
        rng.Uniform(0.6, 1), next};
  });
  // It ends in a high, quick twitter.
  return Run(
      rng.Int(3, 6),
      [&](int) {
        const double top = rng.Uniform(5500, 7000);
        return SongNote{Glide(0.03, top, top * 0.75, 0.005), 0.35, 0.045};
      },
      phrase, end);
}

Mono TitCall(Rng& rng) {
  const double high = rng.Uniform(6000, 6800), low = high * 0.66;
  return Run(rng.Int(3, 4), [&](int) {
    Mono pair = Glide(0.09, high, high * 0.96, 0.015);
    // The second note, at 66% of the first's pitch, starts 0.12 s in; each pair repeats every 0.34
    // s.
    MixInto(pair, Glide(0.11, low * 1.05, low, 0.01), Samples(0.12));
    return SongNote{std::move(pair), 0.9, 0.34};
  });
}

Mono Cuckoo() {
  Mono out = Whistle(0.22, Curve{{0, 640}, {0.05, 680}, {0.22, 670}},
                     Curve{{0, 0}, {0.04, 1}, {0.16, 0.8}, {0.22, 0}}, 0.3);
  // The lower second hoot starts at 0.3 s, leaving 0.08 s of silence after the 0.22 s first one.
  MixInto(
      out,
      Whistle(0.34, Curve{{0, 560}, {0.34, 545}}, Curve{{0, 0}, {0.05, 0.9}, {0.22, 0.7}, {0.34, 0}}, 0.3),
      Samples(0.3));
  return out;
}

Mono PigeonCoo(Rng& rng) {
  const double base = rng.Uniform(380, 430);
  // The points are set relative to a random base, so every coo keeps the same shape at its own
  // pitch.
  const Curve pitch{{0, base * 0.9},     {0.15, base}, {0.25, base * 0.95}, {0.45, base * 1.12},
                    {0.85, base * 0.92}, {0.95, base}, {1.2, base * 0.9}};
  Mono out = Whistle(1.2, pitch, Syllables({{0, 0.17}, {0.24, 0.88}, {0.95, 1.2}}, 0.04), 0.35);
  // The rolling "rr" of the long middle note.
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    // A 28 Hz swing between 0.3 and 1.0 in amplitude, applied only within the middle syllable.
    if (t > 0.24 && t < 0.88) out[i] *= static_cast<float>(0.65 + 0.35 * std::sin(kTwoPi * 28 * t));
  }
  Biquad::LowPass(1400).Apply(out);
  return out;
}

Mono WingFlaps(Rng& rng) {
  Mono out;
  const int flaps = rng.Int(8, 12);
  for (int i = 0; i < flaps; ++i) {
    Mono flap =
        SweptNoise(rng, 0.08, Curve{{0, 900}, {0.08, 1600}}, 0.8, Curve{{0, 0}, {0.008, 1}, {0.08, 0}});
    // Flaps come every 0.105 s with up to 10 ms of jitter, each 0.86 times as loud as the one
    // before; the eighth is at about 0.35.
    MixInto(out, flap, Samples(i * 0.105 + rng.Uniform(0, 0.01)), std::pow(0.86, i));
  }
  return out;
}

Mono Rooster(Rng& rng) {
  const Curve pitch = Unsteady(
      Curve{{0, 520}, {0.1, 560}, {0.13, 600}, {0.27, 680}, {0.5, 650}, {0.62, 720}, {1.1, 760}, {1.4, 600}},
      rng, 1.45, 0.035, 0.02);
  // The vowel changes fall near the syllable starts below, and scale 1.35 raises every formant.
  const Formants throat =
      VowelPath({{0, 'o'}, {0.12, 'a'}, {0.26, 'u'}, {0.48, 'e'}, {0.62, 'o'}, {1.2, 'u'}}, 1.35);
  // The last syllable is held from 0.62 to 1.42 s, inside the 1.45 s buffer, so its fall is not
  // cut.
  const Curve loudness = Syllables({{0, 0.1}, {0.13, 0.24}, {0.27, 0.45}, {0.48, 0.58}, {0.62, 1.42}}, 0.02);
  Mono out = Voiced(rng, 1.45, pitch, loudness, throat, 0.15);
  Harsh(out, 3);
  return out;
}

Mono Cow(Rng& rng) {
  // A pitch wavering by only 1%, with points 50 ms apart, and a formant scale of 0.85 lowering the
  // throat.
  const Curve pitch = Unsteady(Curve{{0, 105}, {0.4, 135}, {1.3, 130}, {1.8, 110}}, rng, 1.9, 0.01, 0.05);
  const Formants throat = VowelPath({{0, 'm'}, {0.35, 'u'}, {0.7, 'o'}, {1.2, 'a'}, {1.7, 'u'}}, 0.85);
  Mono out =
      Voiced(rng, 1.9, pitch, Curve{{0, 0}, {0.25, 0.6}, {0.6, 1}, {1.5, 0.9}, {1.9, 0}}, throat, 0.12);
  Biquad::LowPass(2500).Apply(out);
  return out;
}

Mono Sheep(Rng& rng) {
  // The bleat's quaver: pitch and loudness shake together some seven times a second.
  std::vector<std::pair<double, double>> pitch, loudness;
  const double base = rng.Uniform(290, 330);
  // Both curves are sampled every 5 ms to trace the 7 Hz quaver; the pitch also rises by 15% per
  // second across the bleat.
  for (double t = 0; t <= 0.95; t += 0.005) {
    const double quaver = std::sin(kTwoPi * 7 * t);
    pitch.push_back({t, base * (1 + 0.15 * t) * (1 + 0.06 * quaver)});
    const double shape = std::min({1.0, t / 0.06, (0.95 - t) / 0.25});
    loudness.push_back({t, std::max(0.0, shape) * (0.7 + 0.3 * quaver)});
  }
  return Voiced(rng, 0.95, Curve(pitch), Curve(loudness),
                VowelPath({{0, 'm'}, {0.08, 'e'}, {0.5, 'a'}}, 1.15), 0.2);
}

Mono Hens(Rng& rng, double seconds) {
  Mono out(Samples(seconds));
  double t = rng.Uniform(0, 0.3);
  // New groups stop 0.6 s before the end, but a group can still run past it; MixInto grows out and
  // the resize below trims it back.
  while (t < seconds - 0.6) {
    // A few low clucks, now and then ending in a drawn-out "gaak".
    const int clucks = rng.Int(2, 5);
    for (int i = 0; i < clucks; ++i) {
      const double pitch = rng.Uniform(380, 460);
      Mono cluck = Voiced(rng, 0.07, Curve{{0, pitch * 1.1}, {0.07, pitch}}, Syllables({{0, 0.07}}, 0.008),
                          Vowel('o', 1.3), 0.2);
      MixInto(out, cluck, Samples(t), rng.Uniform(0.5, 0.9));
      t += rng.Uniform(0.14, 0.26);
    }
    // Half the groups end in a 0.32 s squawk, clipped harsher, with 0.4 s allowed after its start.
    if (rng.Uniform(0, 1) < 0.5) {
      const double pitch = rng.Uniform(560, 640);
      Mono squawk = Voiced(rng, 0.32, Curve{{0, pitch}, {0.1, pitch * 1.15}, {0.32, pitch * 0.9}},
                           Syllables({{0, 0.32}}, 0.02), VowelPath({{0, 'e'}, {0.1, 'a'}}, 1.3), 0.25);
      Harsh(squawk, 2);
      MixInto(out, squawk, Samples(t), 0.8);
      t += 0.4;
    }
    t += rng.Uniform(0.3, 0.7);
  }
  out.resize(Samples(seconds));
  return out;
}

Mono DogBarks(Rng& rng) {
  Mono out;
  double t = 0;
  const int barks = rng.Int(2, 3);
  for (int i = 0; i < barks; ++i) {
    const double pitch = rng.Uniform(420, 520);
    Mono bark =
        Voiced(rng, 0.2, Curve{{0, pitch}, {0.05, pitch * 1.1}, {0.2, pitch * 0.65}},
               Curve{{0, 0}, {0.01, 1}, {0.08, 0.8}, {0.2, 0}}, VowelPath({{0, 'a'}, {0.2, 'u'}}, 1.1), 0.3);
    Harsh(bark, 4);
    MixInto(out, bark, Samples(t));
    // Each bark falls to 65% of its pitch and is clipped hard at drive 4.
    t += rng.Uniform(0.3, 0.45);
  }
  return out;
}

Mono Murmur(Rng& rng, double seconds, int talkers) {
  static const char kVowels[] = {'a', 'e', 'i', 'o', 'u', 'a', 'e', 'o'};
  Mono crowd(Samples(seconds));
  for (int talker = 0; talker < talkers; ++talker) {
    // Each talker speaks in runs of syllables with pauses between, at their own pitch and
    // throat size, with the pitch drifting as in a sentence.
    const bool high = rng.Uniform(0, 1) < 0.5;
    // Half the talkers are high, with base pitch 180 to 240 Hz and formants raised 15%; the rest
    // sit at 95 to 135 Hz.
    const double base = high ? rng.Uniform(180, 240) : rng.Uniform(95, 135), scale = high ? 1.15 : 1.0;
    std::vector<std::pair<double, double>> pitch;
    std::vector<std::pair<double, char>> vowels;
    std::vector<std::pair<double, double>> spans;
    double t = rng.Uniform(0, 0.8);
    while (t < seconds) {
      const int words = rng.Int(3, 9);
      const double start = t;
      for (int i = 0; i < words && t < seconds; ++i) {
        const double length = rng.Uniform(0.09, 0.24);
        // Clipping the span at seconds keeps the last syllable inside the buffer.
        spans.push_back({t, std::min(t + length, seconds)});
        vowels.push_back({t + length / 2, kVowels[rng.Int(0, 7)]});
        // The factor starts each run at 1.15 and loses 0.3 over words × 0.17 s, so a five-word run
        // reaches 0.85 after 0.85 s, with each syllable's pitch also moved between −5% and +8%.
        pitch.push_back({t, base * (1.15 - 0.3 * (t - start) / (words * 0.17)) * rng.Uniform(0.95, 1.08)});
        t += length + rng.Uniform(0.0, 0.06);
      }
      t += rng.Uniform(0.3, 1.0);
    }
    // A talker whose first start lies beyond seconds has no syllables and adds nothing.
    if (spans.empty()) continue;
    // Rendered over the whole passage; the silences between runs come from the Syllables loudness.
    Mono voice = Voiced(rng, seconds, Curve(pitch), Syllables(spans, 0.025), VowelPath(vowels, scale), 0.5);
    MixInto(crowd, voice, 0, rng.Uniform(0.4, 1.0));
  }
  crowd.resize(Samples(seconds));
  return crowd;
}

Mono Footsteps(Rng& rng, double seconds, double stepsPerSecond) {
  Mono out(Samples(seconds));
  // Steps begin within the first 0.2 s, stop 0.2 s before the end, and are spaced 1/stepsPerSecond
  // with ±6% jitter: at 2 steps a second, 0.47 to 0.53 s apart.
  for (double t = rng.Uniform(0, 0.2); t < seconds - 0.2;
       t += (1 / stepsPerSecond) * rng.Uniform(0.94, 1.06)) {
    // Heel, then the sole a moment later, on stone.
    Mono heel = WhiteNoise(rng, Samples(0.03));
    Biquad::BandPass(rng.Uniform(1800, 2600), 1.2).Apply(heel);
    Multiply(heel, Curve{{0, 1}, {0.03, 0}});
    MixInto(heel, Partials(rng.Uniform(110, 140), {{1, 1, 0.02}}, 0.001, 1), 0, 0.5);
    Mono sole = WhiteNoise(rng, Samples(0.05));
    Biquad::BandPass(1200, 0.8).Apply(sole);
    Multiply(sole, Curve{{0, 0}, {0.005, 1}, {0.05, 0}});
    MixInto(out, heel, Samples(t), rng.Uniform(0.7, 1));
    // The sole lands 70 ms after the heel; past the end it is cut by the resize below.
    MixInto(out, sole, Samples(t + 0.07), 0.35);
  }
  out.resize(Samples(seconds));
  return out;
}

Mono Cart(Rng& rng, double seconds) {
  Mono rumble = PinkNoise(rng, Samples(seconds));
  Biquad::LowPass(220).Apply(rumble);
  for (float& s : rumble) s *= 2.5f;
  // Cobbles knock the wooden wheels a few times a second.
  for (double t = 0.05; t < seconds; t += rng.Uniform(0.11, 0.2))
    MixInto(rumble, WoodBlock(rng.Uniform(260, 420), 1), Samples(t), rng.Uniform(0.15, 0.4));
  // The axle squeaks once a turn of the wheel.
  for (double t = 0.3; t < seconds - 0.3; t += 1.1) {
    // The squeal uses an 'i' throat raised by 1.6 and is mixed low, at 0.12.
    Mono squeak = Voiced(rng, 0.22, Curve{{0, 820}, {0.12, 900}, {0.22, 860}},
                         Curve{{0, 0}, {0.05, 1}, {0.22, 0}}, Vowel('i', 1.6), 0.1);
    MixInto(rumble, squeak, Samples(t), 0.12);
  }
  rumble.resize(Samples(seconds));
  return rumble;
}

Mono Wind(Rng& rng, double seconds) {
  Mono gusts = PinkNoise(rng, Samples(seconds));
  // Pink noise low-passed at 0.7 Hz leaves only slow swells, used to steer the wind rather than
  // heard.
  Biquad::LowPass(0.7).Apply(gusts);
  double low = 1, high = 0;
  for (float s : gusts)
    low = std::min(low, static_cast<double>(s)), high = std::max(high, static_cast<double>(s));
  // The gusting both swells the wind and raises its pitch a little.
  Mono out = WhiteNoise(rng, Samples(seconds));
  Biquad filter;
  for (std::size_t i = 0; i < out.size(); ++i) {
    // The swells are mapped to 0..1 between the extremes found above; the max keeps the division
    // finite when they are flat.
    const double strength = (gusts[i] - low) / std::max(1e-9, high - low);
    // The band centre moves from 300 Hz at the calmest to 800 Hz at the strongest, retuned every
    // 32 samples, while the level runs from 0.25 to 1.
    if (i % 32 == 0) filter.SetBandPass(300 + 500 * strength, 1.2);
    out[i] = static_cast<float>(filter.Process(out[i]) * (0.25 + 0.75 * strength));
  }
  return out;
}
