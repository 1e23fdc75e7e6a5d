/*
 * Synthesises the game's effects one clip at a time. Each clip is built by layering generated
 * pieces (swept sines, noise bands, grains, drops and instrument notes) into one mono buffer with
 * MixInto, then filtering, trimming or fading the sum. Every effect that uses noise seeds its own
 * Rng with a number no other effect here uses, so a clip comes out the same on every run, whatever
 * was built before it. The jingle alone is a Song rendered once in stereo. The gains set only the
 * balance between layers; the clips are not levelled here.
 */
#include "sounds/effects.h"

#include <cmath>

#include "sounds/music.h"
#include "sounds/textures.h"
#include "sounds/voices.h"

namespace {

// A dull thump: the weight of something set down on the ground.
Mono Thud(double hz, double decay) {
  // The pitch starts at 1.6 times hz and falls onto hz with a 10 ms time constant (hz 100 starts
  // at 160 Hz and is about 122 Hz after 10 ms); the level ramps in over 2 ms and decays with time
  // constant decay; the clip lasts seven time constants, when exp(-7) leaves under a thousandth of
  // the peak.
  return Sweep(
      decay * 7, [=](double t) { return hz * (1 + 0.6 * std::exp(-t / 0.01)); },
      [=](double t) { return std::min(1.0, t / 0.002) * std::exp(-t / decay); });
}

}  // namespace

Mono ButtonClick() {
  Rng rng(11);
  Mono out = Partials(1500, {{1, 1, 0.01}, {2.31, 0.35, 0.005}}, 0.0006, 1);
  MixInto(out, Partials(560, {{1, 1, 0.016}}, 0.001, 1), 0, 0.5);
  Mono tick = WhiteNoise(rng, Samples(0.004));
  FadeEdges(tick, 0, 0.004);
  MixInto(out, tick, 0, 0.15);
  // Filtering after all three layers are mixed softens them together; the resize then cuts or pads
  // the result to exactly 0.1 s, dropping any ring past it.
  Biquad::LowPass(5500).Apply(out);
  out.resize(Samples(0.1));
  return out;
}

Mono PaperFlick() {
  Rng rng(12);
  Mono out = SweptNoise(rng, 0.26, Curve{{0, 2200}, {0.08, 5200}, {0.26, 3000}}, 0.9,
                        Curve{{0, 0}, {0.012, 1}, {0.05, 0.35}, {0.09, 0.1}, {0.26, 0}});
  // A brighter second flick starts 0.1 s in and ends at 0.24 s, inside the 0.26 s first layer, so
  // out does not grow.
  MixInto(out,
          SweptNoise(rng, 0.14, Curve{{0, 3500}, {0.14, 6000}}, 1.2, Curve{{0, 0}, {0.01, 0.5}, {0.14, 0}}),
          Samples(0.1));
  MixInto(out,
          Grains(rng, 0.25, Curve{{0, 300}, {0.1, 80}, {0.25, 0}}, Curve{{0, 0.4}, {0.25, 0.1}},
                 {3000, 9000, 0.001, 0.003}),
          0);
  return out;
}

Mono FountainSplash() {
  Rng rng(13);
  Mono out = SweptNoise(rng, 1.0, Curve{{0, 3200}, {0.25, 1300}, {1.0, 900}}, 0.6,
                        Curve{{0, 0}, {0.01, 1}, {0.15, 0.45}, {0.6, 0.1}, {1.0, 0}});
  Mono body = WhiteNoise(rng, Samples(0.15));
  Biquad::LowPass(350).Apply(body);
  FadeEdges(body, 0.003, 0.12);
  // The short low-passed burst at gain 3 gives a low body under the brighter spray.
  MixInto(out, body, 0, 3);
  MixInto(out, Drops(rng, 1.0, Curve{{0, 0}, {0.05, 60}, {0.5, 25}, {0.95, 0}}, 800, 3000, 0.06), 0, 0.6);
  return out;
}

Mono FountainGurgle() {
  Rng rng(14);
  // Low, close bubbles in quick succession: water glugging up through the basin.
  Mono out = Drops(rng, 1.0, Curve{{0, 30}, {0.1, 22}, {0.8, 14}, {0.9, 0}}, 220, 600, 0.07);
  Mono rumble =
      SweptNoise(rng, 1.0, Curve{{0, 500}, {1.0, 350}}, 2, Curve{{0, 0}, {0.05, 0.6}, {0.7, 0.4}, {1.0, 0}});
  // A 7 Hz tremolo taken from the sample index: the gain swings between 0.2 and 1.0 (0.6 ± 0.4),
  // so the rumble pulses.
  for (std::size_t i = 0; i < rumble.size(); ++i)
    rumble[i] *= static_cast<float>(0.6 + 0.4 * std::sin(kTwoPi * 7 * i / kSampleRate));
  MixInto(out, rumble, 0, 1.5);
  out.resize(Samples(1.0));
  return out;
}

Mono FountainTrickle() {
  Rng rng(15);
  Mono out = SweptNoise(rng, 1.1, Curve{{0, 5000}, {1.1, 4000}}, 0.7,
                        Curve{{0, 0}, {0.1, 0.25}, {0.8, 0.2}, {1.1, 0}});
  MixInto(out, Drops(rng, 1.1, Curve{{0, 20}, {0.2, 70}, {0.7, 50}, {1.05, 0}}, 1500, 4500, 0.035), 0, 1);
  MixInto(out, Bubble(900, 0.09, 1.8), 0, 0.8);
  return out;
}

Mono GravelCrunch() {
  Rng rng(16);
  const GrainShape stones{700, 5000, 0.002, 0.012};
  Mono out = Grains(rng, 0.45, Curve{{0, 500}, {0.12, 250}, {0.18, 20}, {0.22, 300}, {0.36, 60}, {0.42, 0}},
                    Curve{{0, 1}, {0.18, 0.6}, {0.22, 0.7}, {0.45, 0.3}}, stones);
  MixInto(out, Thud(100, 0.035), 0, 0.3);
  return out;
}

Mono LeafRustle() {
  Rng rng(17);
  const Curve shake{{0, 0}, {0.08, 1}, {0.25, 0.3}, {0.33, 0.9}, {0.5, 0.25}, {0.65, 0}};
  Mono out = SweptNoise(rng, 0.65, Curve{{0, 3500}, {0.3, 5000}, {0.65, 3800}}, 0.7, shake);
  MixInto(out,
          Grains(rng, 0.65, Curve{{0, 100}, {0.1, 600}, {0.3, 250}, {0.35, 500}, {0.6, 50}}, shake,
                 {2000, 9000, 0.001, 0.006}),
          0, 0.8);
  return out;
}

Mono BushRustle() {
  Rng rng(18);
  const Curve swell{{0, 0}, {0.12, 1}, {0.3, 0.5}, {0.5, 0}};
  Mono out = SweptNoise(rng, 0.5, Curve{{0, 1500}, {0.2, 2300}, {0.5, 1600}}, 0.6, swell);
  MixInto(out, Grains(rng, 0.5, Curve{{0, 50}, {0.12, 250}, {0.45, 30}}, swell, {800, 3500, 0.003, 0.015}), 0,
          0.6);
  Biquad::LowPass(6000).Apply(out);
  return out;
}

Mono FlowerPop() {
  // A cork-like pop rising in pitch, with a tiny chime on top.
  Mono out = Sweep(
      0.18, [](double t) { return 1100 - 600 * std::exp(-t / 0.012); },
      [](double t) { return std::min(1.0, t / 0.001) * std::exp(-t / 0.03); });
  // By 12 ms the pop's pitch, rising from 500 Hz toward 1100 Hz, has reached about 880 Hz; that is
  // where the chime at MIDI 96 (about 2093 Hz) enters, at 0.22.
  MixInto(out, Glockenspiel(NoteHz(96), 1), Samples(0.012), 0.22);
  // The chime rings past the pop, so the clip is cut back to 0.18 s and its last 40 ms are faded
  // so that the cut does not click.
  out.resize(Samples(0.18));
  FadeEdges(out, 0, 0.04);
  return out;
}

Mono GnomeBoing() {
  // A spring: its pitch wobbles wide and settles higher while a twang (frequency modulation)
  // fades out of the tone.
  Mono out(Samples(0.75));
  // Phase is accumulated in cycles, not computed as frequency times t, so the wave stays
  // continuous as its frequency moves. It rises from 165 Hz toward 165 × 1.75 ≈ 289 Hz with a 0.18
  // s time constant, while the wobble swings it ±12% at 11 Hz and dies away over 0.25 s.
  double carrier = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double wobble = 1 + 0.12 * std::exp(-t / 0.25) * std::sin(kTwoPi * 11 * t);
    carrier += 165 * (1 + 0.75 * (1 - std::exp(-t / 0.18))) * wobble / kSampleRate;
    // The modulation index starts at 2.55 and decays toward 0.35, so some modulation always
    // colours the tone.
    const double index = 2.2 * std::exp(-t / 0.12) + 0.35;
    const double tone = std::sin(kTwoPi * carrier + index * std::sin(kTwoPi * carrier));
    out[i] = static_cast<float>(std::min(1.0, t / 0.004) * std::exp(-t / 0.26) * tone);
  }
  MixInto(out, WoodBlock(900, 1), 0, 0.25);
  FadeEdges(out, 0, 0.1);
  return out;
}

Mono GrassSwish() {
  Rng rng(19);
  const Curve sweep{{0, 0}, {0.12, 1}, {0.3, 0.55}, {0.48, 0}};
  Mono out = SweptNoise(rng, 0.5, Curve{{0, 1200}, {0.18, 4500}, {0.5, 2500}}, 1.2, sweep);
  MixInto(out, Grains(rng, 0.5, Curve{{0, 120}}, sweep, {3000, 8000, 0.001, 0.004}), 0, 0.5);
  return out;
}

Mono ShovelDig() {
  Rng rng(20);
  Mono out =
      Partials(1250, {{1, 0.5, 0.05}, {2.13, 0.35, 0.04}, {3.4, 0.25, 0.03}, {4.7, 0.15, 0.02}}, 0.0008, 1);
  for (float& s : out) s *= 0.35f;
  MixInto(out,
          Grains(rng, 0.6, Curve{{0, 500}, {0.15, 200}, {0.2, 0}, {0.25, 120}, {0.5, 40}, {0.58, 0}},
                 Curve{{0, 1}, {0.2, 0.5}, {0.6, 0.3}}, {300, 2500, 0.003, 0.02}),
          0);
  MixInto(out, Thud(90, 0.05), 0, 0.4);
  out.resize(Samples(0.6));
  return out;
}

StereoBuffer LogoJingle() {
  // Timed to the logo: the badge fades in over the first half second, the bar sweeps in to
  // about 1.1 s, the arc is uncovered until about 2.5 s, when the tune lands on its chord.
  // The song's beat is one second, so every time below is in seconds.
  const std::vector<int> major = {0, 4, 7};
  // At 60 bpm a beat is one second, so these onsets and lengths are seconds: C major until 1.07 s,
  // F (root 5) until 1.7 s, G (root 7) after that, and the landing C with its octave from 2.48 s.
  const std::vector<Chord> harmony = {{0, 1.07, 0, major}, {1.07, 0.63, 5, major}, {1.7, 0.78, 7, major}};
  const std::vector<Chord> landing = {{2.48, 1.5, 0, {0, 4, 7, 12}}};
  Song song{60,
            1,
            0.35,
            {{Instrument::Pad, 0.1, 0, HeldChords(harmony, 55, 0.7)},
             {Instrument::Pad, 0.1, 0, HeldChords(landing, 55, 0.7)},
             {Instrument::Glockenspiel, 0.3, 0.3,
              Melody("C5:0.09 E5:0.09 G5:0.09 C6:0.09 E6:0.09 G6:0.2", 0.55, 0.7)},
             {Instrument::Marimba, 0.45, -0.1,
              Melody("A5:0.2 C6:0.2 A5:0.2 B5:0.2 D6:0.2 B5:0.18 G5:0.2", 1.1, 0.9)},
             {Instrument::Pluck, 0.35, -0.3, Melody("C3:0.55 F2:0.6 G2:0.78 C3:1.5", 0.52, 0.8)},
             {Instrument::Pluck, 0.25, -0.3, HeldChords(landing, 60, 0.7)},
             {Instrument::Glockenspiel, 0.25, 0.35, Melody("C6:0.02 E6:0.02 G6:0.02 C7:1", 2.48, 0.8)},
             {Instrument::Marimba, 0.35, -0.2, HeldChords(landing, 72, 0.8)}}};
  // One bar sets a 4 s canvas. RenderOnce cuts it at 3.8 s and fades the last 0.4 s, so the
  // landing chord, held until 3.98 s, fades out rather than stopping.
  return RenderOnce(song, 21, 3.8);
}
