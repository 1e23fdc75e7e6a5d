// Music written as note lists and rendered into seamless stereo loops. Beats are quarter notes;
// every song is in 4/4.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "sounds/dsp.h"

enum class Instrument { Marimba, Pluck, Flute, Pad, Bass, Glockenspiel, Kick, Shaker, WoodBlock, Tambourine };

struct Note {
  double beat;   // onset, counted from the start of the loop
  double beats;  // how long it is held
  int midi;
  double velocity;  // 0..1
};

// The notes of one instrument, placed in the stereo field (pan -1 left .. 1 right).
struct Part {
  Instrument instrument;
  double gain, pan;
  std::vector<Note> notes;
};

struct Song {
  double bpm;
  int bars;
  double reverb;  // wet level of the room
  std::vector<Part> parts;
};

// The song as one loop of exactly its bars: the tails of notes (and of the room) that ring past
// the end are folded onto the beginning, so the loop plays on with no seam.
StereoBuffer RenderLoop(const Song& song, std::uint64_t seed);
// The song played once, with its room, cut to seconds with a short fade at the end.
StereoBuffer RenderOnce(const Song& song, std::uint64_t seed, double seconds);

// A chord held from beat for beats: its root's MIDI pitch class and the intervals above it.
struct Chord {
  double beat, beats;
  int root;
  std::vector<int> intervals;
};

// "F | Am7 | Bbmaj7 C | C7": one entry a bar, bars split evenly between the chords written in
// them. Qualities: major, m, 7, m7, maj7.
std::vector<Chord> Progression(const std::string& text);

// "C5:1.5 A4:0.5 r:1 F#4:1": notes with their length in beats (r is a rest), laid end to end
// from the start beat.
std::vector<Note> Melody(const std::string& text, double start, double velocity);

// Each chord held, voiced within the octave from its lowest note up.
std::vector<Note> HeldChords(const std::vector<Chord>& chords, int lowest, double velocity);
// Each chord broken into notes stepBeats apart: steps index its voicing from lowest up,
// continuing an octave higher past its last note; the steps repeat for as long as the chord lasts.
std::vector<Note> Arpeggio(const std::vector<Chord>& chords, const std::vector<int>& steps, double stepBeats,
                           int lowest, double velocity);
// A bass line repeating "R:2 5:1 8:1" under each chord: R root, 3 the chord's third, 5 its fifth,
// 8 the octave; lowest is the root's floor.
std::vector<Note> BassLine(const std::vector<Chord>& chords, const std::string& pattern, int lowest,
                           double velocity);
// One bar of steps ("x..xX...", x soft, X accented, . silent), stepBeats apart, for every bar;
// midi tunes the instruments that have a pitch.
std::vector<Note> Rhythm(const std::string& steps, double stepBeats, int bars, double velocity,
                         int midi = 72);

// The game's three songs.
Song WelcomeSong();  // the menus: relaxed and welcoming
Song StrollSong();   // the village and the park: light and playful
Song SquareSong();   // the town square: a little busier
