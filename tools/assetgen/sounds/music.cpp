/*
 * Turns note lists into stereo audio. The text readers (Progression, Melody) and the generators
 * (HeldChords, Arpeggio, BassLine, Rhythm) make the Chords and Notes that songs gather into Parts.
 * RenderNotes plays every note through Play and mixes it in with small random shifts of timing,
 * velocity and pan, all drawn from one Rng seeded per render. RenderLoop then folds the overhang
 * onto the start and RenderOnce cuts it off, each before adding the room.
 */
#include "sounds/music.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <stdexcept>

#include "sounds/voices.h"

namespace {

// Only Flute, Shaker and Tambourine draw from rng, so adding or removing their notes shifts the
// draws of every later note. Marimba, Glockenspiel, Kick and WoodBlock get no length and ring for
// their own time.
Mono Play(Instrument instrument, const Note& note, double secondsPerBeat, Rng& rng) {
  const double hz = NoteHz(note.midi), seconds = note.beats * secondsPerBeat, v = note.velocity;
  switch (instrument) {
    case Instrument::Marimba:
      return Marimba(hz, v);
    case Instrument::Pluck:
      return Pluck(hz, seconds, v);
    case Instrument::Flute:
      return Flute(hz, seconds, v, rng);
    case Instrument::Pad:
      return Pad(hz, seconds, v);
    case Instrument::Bass:
      return Bass(hz, seconds, v);
    case Instrument::Glockenspiel:
      return Glockenspiel(hz, v);
    case Instrument::Kick:
      return Kick(v);
    case Instrument::Shaker:
      return Shaker(v, rng);
    case Instrument::WoodBlock:
      return WoodBlock(hz, v);
    case Instrument::Tambourine:
      return Tambourine(v, rng);
  }
  return {};
}

// Pitch class of a note name's letter and accidental at text[at...]; moves at past them.
int PitchClass(const std::string& text, std::size_t& at) {
  // A 'b' adds 11, a semitone down modulo 12: Bb gives 11 + 11 = 22, which becomes 10.
  static const std::map<char, int> kLetters = {{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5},
                                               {'G', 7}, {'A', 9}, {'B', 11}};
  const auto letter = kLetters.find(text.at(at));
  if (letter == kLetters.end()) throw std::invalid_argument("not a note: " + text);
  int pitch = letter->second;
  ++at;
  if (at < text.size() && text[at] == '#')
    pitch += 1, ++at;
  else if (at < text.size() && text[at] == 'b')
    pitch += 11, ++at;
  return pitch % 12;
}

// Each tone goes to the first pitch at or above lowest with its pitch class: the A of Am7 over 53
// lands on 53 + (9 − 5 + 12) % 12 = 57.
std::vector<int> Voicing(const Chord& chord, int lowest) {
  std::vector<int> notes;
  for (int interval : chord.intervals) {
    const int pitchClass = (chord.root + interval) % 12;
    notes.push_back(lowest + (pitchClass - lowest % 12 + 12) % 12);
  }
  std::sort(notes.begin(), notes.end());
  // Two notes a semitone apart (a major seventh folded under its root) grind in a close
  // voicing: lift the lower one an octave, where the interval opens into a seventh.
  const auto clash = [&] {
    return std::adjacent_find(notes.begin(), notes.end(), [](int low, int high) { return high - low == 1; });
  };
  // Bbmaj7 over 53 gives 53, 57, 58, 62; 57 becomes 69, leaving 53, 58, 62, 69. Re-sorting after
  // each lift lets the next search see the new neighbours.
  for (auto at = clash(); at != notes.end(); at = clash()) {
    *at += 12;
    std::sort(notes.begin(), notes.end());
  }
  return notes;
}

// Every note of the song mixed, with the tails that ring past the last bar.
StereoBuffer RenderNotes(const Song& song, std::uint64_t seed) {
  Rng rng(seed);
  const double secondsPerBeat = 60 / song.bpm;
  StereoBuffer mix = Silence(Samples(song.bars * 4 * secondsPerBeat));
  // Room for the tails, so the mix is not moved as they extend it.
  mix.left.reserve(mix.left.size() + Samples(12));
  mix.right.reserve(mix.right.size() + Samples(12));
  for (const Part& part : song.parts)
    for (const Note& note : part.notes) {
      // A player is never exactly on the grid nor exactly even: a few milliseconds late at
      // most, and a touch softer or louder.
      Note played = note;
      // The draws come in a fixed order (velocity, onset, pan, then the instrument's own), which
      // keeps renders repeatable for a seed. An onset only ever comes late, by up to 6 ms, and the
      // pan stays within -1..1.
      played.velocity *= rng.Uniform(0.88, 1.0);
      const int onset = Samples(note.beat * secondsPerBeat + rng.Uniform(0, 0.006));
      const double pan = std::clamp(part.pan + rng.Uniform(-0.12, 0.12), -1.0, 1.0);
      MixInto(mix, Play(part.instrument, played, secondsPerBeat, rng), onset, part.gain, pan);
    }
  return mix;
}

}  // namespace

StereoBuffer RenderLoop(const Song& song, std::uint64_t seed) {
  StereoBuffer mix = RenderNotes(song, seed);
  const std::size_t length = Samples(song.bars * 4 * 60 / song.bpm);
  for (Mono* channel : {&mix.left, &mix.right}) {
    // A sample past the loop adds onto its index modulo the length, so length + 5 lands on 5, and
    // a tail longer than the loop wraps again. The room runs only after this fold, in looped mode,
    // so its own tail wraps too.
    for (std::size_t i = length; i < channel->size(); ++i) (*channel)[i % length] += (*channel)[i];
    channel->resize(length);
  }
  AddReverb(mix, song.reverb, 0.8, 0.5, true);
  return mix;
}

StereoBuffer RenderOnce(const Song& song, std::uint64_t seed, double seconds) {
  StereoBuffer mix = RenderNotes(song, seed);
  // Cutting before the room drops any notes ringing past seconds; the last 0.4 s then fades out.
  mix.left.resize(Samples(seconds));
  mix.right.resize(Samples(seconds));
  AddReverb(mix, song.reverb, 0.8, 0.5, false);
  FadeEdges(mix, 0, 0.4);
  return mix;
}

std::vector<Chord> Progression(const std::string& text) {
  static const std::vector<std::pair<std::string, std::vector<int>>> kQualities = {{"maj7", {0, 4, 7, 11}},
                                                                                   {"m7", {0, 3, 7, 10}},
                                                                                   {"m", {0, 3, 7}},
                                                                                   {"7", {0, 4, 7, 10}},
                                                                                   {"", {0, 4, 7}}};
  std::vector<Chord> chords;
  std::stringstream bars(text);
  std::string bar;
  for (int barIndex = 0; std::getline(bars, bar, '|'); ++barIndex) {
    std::vector<std::string> names;
    std::stringstream words(bar);
    for (std::string name; words >> name;) names.push_back(name);
    for (std::size_t i = 0; i < names.size(); ++i) {
      std::size_t at = 0;
      // Bar i spans beats 4i to 4i + 4, shared evenly among its chords: in "F | Am7 | Bbmaj7 C",
      // Bb starts at beat 8 and C at beat 10, two beats each. A bar with no names still uses up
      // its index. The quality must equal a suffix exactly, the empty suffix being major.
      Chord chord{barIndex * 4 + 4.0 * i / names.size(), 4.0 / names.size(), PitchClass(names[i], at), {}};
      const std::string quality = names[i].substr(at);
      for (const auto& [suffix, intervals] : kQualities)
        if (quality == suffix) chord.intervals = intervals;
      if (chord.intervals.empty()) throw std::invalid_argument("unknown chord: " + names[i]);
      chords.push_back(chord);
    }
  }
  return chords;
}

std::vector<Note> Melody(const std::string& text, double start, double velocity) {
  std::vector<Note> notes;
  std::stringstream words(text);
  double beat = start;
  for (std::string word; words >> word;) {
    const std::size_t colon = word.find(':');
    if (colon == std::string::npos) throw std::invalid_argument("note without a length: " + word);
    const double beats = std::stod(word.substr(colon + 1));
    // A word starting with r is a rest that only advances the beat. "F#4:1" reads pitch class 6
    // and octave 4, giving MIDI 12 × 5 + 6 = 66, and C5 gives 72.
    if (word[0] != 'r') {
      std::size_t at = 0;
      const int pitchClass = PitchClass(word, at);
      const int octave = std::stoi(word.substr(at, colon - at));
      notes.push_back({beat, beats, 12 * (octave + 1) + pitchClass, velocity});
    }
    beat += beats;
  }
  return notes;
}

std::vector<Note> HeldChords(const std::vector<Chord>& chords, int lowest, double velocity) {
  std::vector<Note> notes;
  for (const Chord& chord : chords)
    for (int midi : Voicing(chord, lowest)) notes.push_back({chord.beat, chord.beats, midi, velocity});
  return notes;
}

std::vector<Note> Arpeggio(const std::vector<Chord>& chords, const std::vector<int>& steps, double stepBeats,
                           int lowest, double velocity) {
  std::vector<Note> notes;
  for (const Chord& chord : chords) {
    const std::vector<int> voicing = Voicing(chord, lowest);
    const int size = static_cast<int>(voicing.size());
    // Four beats at 0.5 give eight steps, i = 0..7; the 1e-9 stops rounding from adding a ninth. A
    // step past the voicing goes up an octave: step 4 on a three-note chord plays voicing[1] + 12.
    // Each note is held for 1.5 steps, so it overlaps the next.
    for (int i = 0; i * stepBeats < chord.beats - 1e-9; ++i) {
      const int step = steps[i % steps.size()];
      const int midi = voicing[step % size] + 12 * (step / size);
      // Notes on the beat speak a little louder than those between, which gives the pattern its pulse.
      const double accent = std::fmod(i * stepBeats, 1.0) < 1e-9 ? 1.0 : 0.8;
      notes.push_back({chord.beat + i * stepBeats, stepBeats * 1.5, midi, velocity * accent});
    }
  }
  return notes;
}

std::vector<Note> BassLine(const std::vector<Chord>& chords, const std::string& pattern, int lowest,
                           double velocity) {
  std::vector<Note> notes;
  for (const Chord& chord : chords) {
    const int root = lowest + (chord.root - lowest % 12 + 12) % 12;
    const auto interval = [&](char degree) {
      switch (degree) {
        case '3':
          // '3' is the chord's second interval, which is 3 or 4 for every quality Progression
          // makes; '5' is always a perfect fifth; R and any other letter give the root.
          return chord.intervals[1];
        case '5':
          return 7;
        case '8':
          return 12;
        default:
          return 0;
      }
    };
    double beat = 0;
    while (beat < chord.beats - 1e-9) {
      std::stringstream words(pattern);
      for (std::string word; words >> word && beat < chord.beats - 1e-9;) {
        // The pattern restarts until the chord is filled, and its last note is clipped to what
        // remains: "R:2.5 5:1.5" over a two-beat chord plays only a 2-beat root. Each note sounds
        // for 90% of its slot.
        const double beats = std::min(std::stod(word.substr(2)), chord.beats - beat);
        notes.push_back({chord.beat + beat, beats * 0.9, root + interval(word[0]), velocity});
        beat += beats;
      }
    }
  }
  return notes;
}

std::vector<Note> Rhythm(const std::string& steps, double stepBeats, int bars, double velocity, int midi) {
  std::vector<Note> notes;
  for (int bar = 0; bar < bars; ++bar)
    for (std::size_t i = 0; i < steps.size(); ++i) {
      if (steps[i] == '.') continue;
      const double accent = steps[i] == 'X' ? 1.0 : 0.6;
      // Step i of bar b falls on beat 4b + i × stepBeats, so "X...x..." at 0.5 hits beats 0 and 2.
      // X plays at full velocity, and any other non-dot character at 0.6.
      notes.push_back({bar * 4 + i * stepBeats, stepBeats, midi, velocity * accent});
    }
  return notes;
}
