// The three songs of the game. Each is a short suite of sections over a chord progression whose
// last bar leads back into the first, so the loop never seems to end or restart.
#include <algorithm>
#include <cmath>

#include "sounds/music.h"

namespace {

// The notes that start within bars [from, to), counted from 0.
std::vector<Note> Bars(std::vector<Note> notes, int from, int to) {
  // The range in beats runs from from × 4 to to × 4, with 1e-9 allowing for rounding. Bars(tune,
  // 8, 24) keeps onsets from beat 32 up to, but not including, 96. Onsets stay absolute, so the
  // kept notes keep their place in the song.
  std::erase_if(notes, [&](const Note& n) { return n.beat < from * 4 - 1e-9 || n.beat >= to * 4 - 1e-9; });
  return notes;
}

// The lists are concatenated in order; each part is mixed note by note, so the result need not be
// sorted.
std::vector<Note> Join(std::initializer_list<std::vector<Note>> lists) {
  std::vector<Note> all;
  for (const auto& list : lists) all.insert(all.end(), list.begin(), list.end());
  return all;
}

// Raises every note an octave and sets the velocity outright rather than scaling it, so a doubling
// plays at one even level.
std::vector<Note> OctaveUp(std::vector<Note> notes, double velocity) {
  for (Note& n : notes) n.midi += 12, n.velocity = velocity;
  return notes;
}

// Short chords on the given beats of every bar, the off-beat "chank" of a light band.
std::vector<Note> Stabs(const std::vector<Chord>& chords, std::vector<double> beatsInBar, int lowest,
                        double velocity) {
  std::vector<Note> notes;
  for (const Note& held : HeldChords(chords, lowest, velocity))
    for (double beat : beatsInBar) {
      // The stab lands at the start of the bar that holds the chord's onset plus the beat given,
      // and is kept only while the chord sounds. For a two-beat chord at beat 10 with beats {1,
      // 3}, the bar starts at 8, so 9 falls before the chord and only 11 is kept. Each stab lasts
      // 0.35 beats, whatever the chord's length.
      const double at = held.beat - std::fmod(held.beat, 4.0) + beat;
      if (at >= held.beat - 1e-9 && at < held.beat + held.beats - 1e-9)
        notes.push_back({at, 0.35, held.midi, velocity});
    }
  return notes;
}

}  // namespace

Song WelcomeSong() {
  // The 24 bars form three eight-bar sections, and the closing C7 leads back into the opening F.
  const auto chords = Progression(
      "F | Am7 | Bbmaj7 | C | F | Dm7 | Gm7 | C |"
      "Dm7 | Bbmaj7 | F | C | Dm7 | Gm7 | Bbmaj7 | C |"
      "F | Am7 | Bbmaj7 | C | Dm7 | Gm7 | Bbmaj7 | C7");
  const auto tune = Melody(
      "C5:1.5 A4:0.5 F4:2   E5:1.5 D5:0.5 C5:2   D5:1 C5:1 A4:1 F4:1   G4:3 r:1 "
      "C5:1.5 A4:0.5 F5:2   E5:1 D5:1 C5:1 A4:1   Bb4:1.5 A4:0.5 G4:1 D5:1   C5:3 r:1 "
      "F5:1 E5:0.5 D5:0.5 A4:2   D5:1 C5:0.5 Bb4:0.5 F4:2 "
      "A4:0.5 C5:0.5 F5:1 E5:1 C5:1   D5:1.5 E5:0.5 C5:2 "
      "F5:1 E5:0.5 D5:0.5 A5:2   G5:1 F5:0.5 D5:0.5 Bb4:2   A4:1 Bb4:1 C5:1 D5:1   E5:2 G4:2 "
      "C5:1.5 A4:0.5 F4:1 G4:1   A4:1.5 C5:0.5 E5:2   D5:1 F5:1 D5:1 Bb4:1   C5:3 r:1 "
      "D5:1.5 C5:0.5 A4:2   Bb4:1 A4:1 G4:1 F4:1   G4:2 A4:1 Bb4:1   G4:2 r:2",
      0, 0.8);
  // At 76 bpm the 96 beats last about 75.8 s. The pluck states the tune in bars 0–8, the flute
  // carries bars 8–24, and the glockenspiel doubles bars 16–20 an octave up. The shaker pattern is
  // written for all 24 bars, then cut so that it enters at bar 8.
  return Song{76,
              24,
              0.4,
              {{Instrument::Pad, 0.11, 0, HeldChords(chords, 53, 0.6)},
               {Instrument::Pluck, 0.2, -0.35, Arpeggio(chords, {0, 2, 3, 1, 4, 3, 2, 3}, 0.5, 48, 0.6)},
               {Instrument::Bass, 0.3, 0, BassLine(chords, "R:2.5 5:1.5", 36, 0.8)},
               {Instrument::Pluck, 0.42, 0.25, Bars(tune, 0, 8)},
               {Instrument::Flute, 0.3, 0.15, Bars(tune, 8, 24)},
               {Instrument::Glockenspiel, 0.1, 0.4, OctaveUp(Bars(tune, 16, 20), 0.5)},
               {Instrument::Shaker, 0.05, 0.5, Bars(Rhythm("..x...x...x...xx", 0.25, 24, 0.7), 8, 24)}}};
}

Song StrollSong() {
  const auto chords = Progression(
      "G | C | D | G | Em | C | Am7 | D |"
      "G | C | D | Em | C | D | G | G |"
      "C | D | Bm | Em | Am7 | D | G | D7 |"
      "G | C | D | G | Em | Am7 | D | D7");
  const auto tune = Melody(
      "D5:0.5 B4:0.5 G4:0.5 B4:0.5 D5:1 G5:1   E5:0.5 D5:0.5 C5:0.5 E5:0.5 G5:2 "
      "F#5:0.5 E5:0.5 D5:0.5 C5:0.5 A4:1 D5:1   B4:1.5 A4:0.5 G4:1 r:1 "
      "G4:0.5 B4:0.5 E5:0.5 G5:0.5 F#5:1 E5:1   E5:0.5 D5:0.5 C5:1 G4:1 C5:1 "
      "C5:0.5 B4:0.5 A4:0.5 C5:0.5 E5:1 D5:1   D5:1 A4:1 F#4:1 r:1 "
      "D5:0.5 B4:0.5 G4:0.5 B4:0.5 D5:1 G5:1   E5:0.5 D5:0.5 C5:0.5 E5:0.5 G5:1 E5:1 "
      "F#5:0.5 G5:0.5 A5:0.5 F#5:0.5 D5:2   E5:0.5 F#5:0.5 G5:0.5 E5:0.5 B4:2 "
      "C5:0.5 E5:0.5 G5:0.5 E5:0.5 C5:1 E5:1   D5:0.5 F#5:0.5 A5:0.5 F#5:0.5 D5:1 C5:1 "
      "B4:1 D5:1 G5:1 r:1   r:2 D5:0.5 E5:0.5 F#5:1 "
      "G5:2 E5:1 C5:1   F#5:2 D5:1 A4:1   B4:1 D5:1 F#5:1 A5:1   G5:3 r:1 "
      "E5:1.5 C5:0.5 A4:1 C5:1   D5:1 F#5:1 A5:1 F#5:1   G5:2 D5:2   C5:1 B4:1 A4:1 r:1 "
      "D5:0.5 B4:0.5 G4:0.5 B4:0.5 D5:1 G5:1   E5:0.5 D5:0.5 C5:0.5 E5:0.5 G5:2 "
      "F#5:0.5 E5:0.5 D5:0.5 C5:0.5 A4:1 D5:1   B4:0.5 C5:0.5 D5:0.5 B4:0.5 G4:2 "
      "G4:0.5 B4:0.5 E5:0.5 G5:0.5 F#5:1 E5:1   C5:0.5 E5:0.5 A5:0.5 G5:0.5 E5:1 C5:1 "
      "D5:1 F#5:0.5 E5:0.5 D5:1 A4:1   F#4:1 A4:1 C5:1 r:1",
      0, 0.85);
  // At 112 bpm the 32 bars last about 68.6 s. The marimba leads bars 0–16 and 24–32, while the
  // flute takes the bridge, bars 16–24, where a marimba arpeggio also joins. The stabs fall on
  // beats 1 and 3 counted from 0, the off-beats, and the kick hits beat 0 loud and beat 2 soft.
  return Song{112,
              32,
              0.28,
              {{Instrument::Pad, 0.06, 0, HeldChords(chords, 52, 0.5)},
               {Instrument::Pluck, 0.13, -0.4, Stabs(chords, {1, 3}, 55, 0.7)},
               {Instrument::Marimba, 0.16, 0.35, Bars(Arpeggio(chords, {0, 1, 2, 3}, 0.5, 60, 0.6), 16, 24)},
               {Instrument::Bass, 0.32, 0, BassLine(chords, "R:1 5:1 8:1 5:1", 40, 0.75)},
               {Instrument::Marimba, 0.45, 0.15, Join({Bars(tune, 0, 16), Bars(tune, 24, 32)})},
               {Instrument::Flute, 0.28, -0.1, Bars(tune, 16, 24)},
               {Instrument::Glockenspiel, 0.08, 0.45, OctaveUp(Bars(tune, 24, 32), 0.45)},
               {Instrument::Shaker, 0.07, 0.45, Rhythm("xXxXxXxX", 0.5, 32, 0.7)},
               {Instrument::WoodBlock, 0.07, -0.5, Rhythm("..x.....x..x.x..", 0.25, 32, 0.8, 84)},
               {Instrument::Kick, 0.2, 0, Rhythm("X...x...", 0.5, 32, 0.8)}}};
}

Song SquareSong() {
  // Bar 14 splits into G and A, two beats each, and bar 25 turns G into Gm, whose minor third the
  // bass's 3 follows.
  const auto chords = Progression(
      "D | A | Bm | F#m | G | D | Em7 | A7 |"
      "D | A | Bm | F#m | G | D | G A | D |"
      "G | A | F#m | Bm | Em7 | A | D | D7 |"
      "G | Gm | D | Bm | Em7 | A7 | D | A7");
  const auto tune = Melody(
      "F#5:1 A5:0.5 F#5:0.5 D5:1 A4:1   E5:1 C#5:0.5 E5:0.5 A5:2 "
      "F#5:0.5 E5:0.5 D5:0.5 F#5:0.5 B5:1 F#5:1   C#5:1 E5:1 F#5:1 A5:1 "
      "G5:1 B4:0.5 D5:0.5 G5:1 B5:1   A5:1.5 F#5:0.5 D5:2 "
      "E5:0.5 F#5:0.5 G5:0.5 E5:0.5 B4:1 D5:1   C#5:1 E5:1 A4:1 r:1 "
      "F#5:1 A5:0.5 F#5:0.5 D5:1 A4:1   E5:1 C#5:0.5 E5:0.5 A5:2 "
      "D5:0.5 F#5:0.5 B5:0.5 A5:0.5 F#5:1 D5:1   C#5:1 F#5:1 E5:1 C#5:1 "
      "B4:0.5 D5:0.5 G5:0.5 F#5:0.5 E5:1 D5:1   F#5:0.5 E5:0.5 D5:0.5 F#5:0.5 A5:2 "
      "G5:1 B5:1 A5:1 C#5:1   D5:2 r:2 "
      "B5:2 A5:1 G5:1   A5:2 E5:2   F#5:1.5 E5:0.5 C#5:2   D5:2 F#5:2 "
      "G5:1.5 F#5:0.5 E5:1 D5:1   C#5:1 E5:1 A5:2   F#5:2 A5:1 F#5:1   C5:2 A4:2 "
      "B4:0.5 D5:0.5 G5:1 B5:1 G5:1   Bb4:0.5 D5:0.5 G5:1 Bb5:1 G5:1 "
      "A5:1.5 F#5:0.5 D5:1 A4:1   B4:0.5 D5:0.5 F#5:0.5 D5:0.5 B4:2 "
      "G5:1 F#5:0.5 E5:0.5 D5:1 B4:1   C#5:1 E5:1 G5:1 E5:1 "
      "D5:0.5 F#5:0.5 A5:1 F#5:1 D5:1   E5:1 C#5:1 A4:1 r:1",
      0, 0.85);
  // At 118 bpm the 32 bars last about 65.1 s. The bass walks root, third, fifth, third, one beat
  // each, and under the two-beat chords it plays only root and third. The kick hits beats 0 and 2,
  // both accented, and the tambourine hits beats 1 and 3. A quiet pluck doubles the flute's bridge
  // an octave up.
  return Song{118,
              32,
              0.24,
              {{Instrument::Pad, 0.07, 0, HeldChords(chords, 50, 0.5)},
               {Instrument::Marimba, 0.17, -0.35, Arpeggio(chords, {0, 1, 2, 1, 3, 2, 1, 2}, 0.5, 57, 0.6)},
               {Instrument::Bass, 0.32, 0, BassLine(chords, "R:1 3:1 5:1 3:1", 38, 0.75)},
               {Instrument::Pluck, 0.42, 0.25, Join({Bars(tune, 0, 16), Bars(tune, 24, 32)})},
               {Instrument::Flute, 0.3, 0.1, Bars(tune, 16, 24)},
               {Instrument::Pluck, 0.12, -0.3, OctaveUp(Bars(tune, 16, 24), 0.5)},
               {Instrument::Shaker, 0.07, 0.4, Rhythm("xxXxxxXx", 0.5, 32, 0.7)},
               {Instrument::Tambourine, 0.05, -0.45, Rhythm("..X...X.", 0.5, 32, 0.8)},
               {Instrument::Kick, 0.24, 0, Rhythm("X...X...", 0.5, 32, 0.8)}}};
}
