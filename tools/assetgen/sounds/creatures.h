// Voices of the ambience: birds, farm animals, people in a crowd, and the things they move
// (wings, feet, carts). Each call renders one call or one passage as a mono buffer, dry and
// close; the ambience places them at a distance.
#pragma once

#include "sounds/dsp.h"

// A near-pure tone following pitch and amplitude curves (over seconds), as birds whistle;
// overtone adds a little of the second harmonic.
Mono Whistle(double seconds, const Curve& hz, const Curve& amplitude, double overtone = 0.1);

// A voice: a buzzing source (with breath noise mixed in) through three formant resonances.
struct Formants {
  Curve f1, f2, f3;
};
Mono Voiced(Rng& rng, double seconds, const Curve& pitch, const Curve& amplitude, const Formants& formants,
            double breath);

// The loudness curve of syllables given as (start, end) pairs in seconds.
Curve Syllables(const std::vector<std::pair<double, double>>& spans, double attack = 0.015);

// Garden and park birds.
Mono SparrowChirps(Rng& rng);    // a handful of short falling chirps
Mono WarblerTrill(Rng& rng);     // a fast run of rising notes ending in a flourish
Mono BlackbirdPhrase(Rng& rng);  // fluty gliding notes, then a high twitter
Mono TitCall(Rng& rng);          // "tea-cher tea-cher tea-cher"
Mono Cuckoo();                   // two falling hoots
Mono PigeonCoo(Rng& rng);        // "coo-rroo-coo"
Mono WingFlaps(Rng& rng);        // a bird taking off

// Farm animals.
Mono Rooster(Rng& rng);
Mono Cow(Rng& rng);
Mono Sheep(Rng& rng);
Mono Hens(Rng& rng, double seconds);
Mono DogBarks(Rng& rng);

// People and their things.
Mono Murmur(Rng& rng, double seconds, int talkers);  // a crowd talking, no words made out
Mono Footsteps(Rng& rng, double seconds, double stepsPerSecond);
Mono Cart(Rng& rng, double seconds);  // wooden wheels over cobbles, an axle squeaking
Mono Wind(Rng& rng, double seconds);
