// The instruments: one call renders one note (or one hit) as a mono buffer that starts at the
// note's onset and lasts until it has died away. velocity 0..1 shapes loudness and brightness.
#pragma once

#include "sounds/dsp.h"

// Tonal instruments; seconds is how long the note is held.
Mono Marimba(double hz, double velocity);
Mono Pluck(double hz, double seconds, double velocity);
Mono Flute(double hz, double seconds, double velocity, Rng& rng);
Mono Pad(double hz, double seconds, double velocity);
Mono Bass(double hz, double seconds, double velocity);
Mono Glockenspiel(double hz, double velocity);
// A large bell: partials at the classic church-bell ratios, ringing for seconds.
Mono Bell(double hz, double seconds, double velocity);

// Soft percussion.
Mono Kick(double velocity);
Mono Shaker(double velocity, Rng& rng);
Mono WoodBlock(double hz, double velocity);
Mono Tambourine(double velocity, Rng& rng);

// A partial of an additive sound: frequency ratio to the fundamental, amplitude, decay time
// constant in seconds.
struct Partial {
  double ratio, amplitude, decay;
};
// Decaying partials with a short attack, rendered until the slowest one has faded (or for at
// most maxSeconds, for a caller that damps the note itself).
Mono Partials(double hz, const std::vector<Partial>& partials, double attack, double velocity,
              double maxSeconds = 12);
