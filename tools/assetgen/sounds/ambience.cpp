#include "sounds/ambience.h"

#include "sounds/creatures.h"
#include "sounds/textures.h"
#include "sounds/voices.h"

namespace {

// One clip in the making. Near sounds go in almost dry; far ones are dulled and sent into a
// large room, which is what makes them sound far away rather than just quiet.
class Clip {
 public:
  explicit Clip(double seconds) : seconds_(seconds), near_(Silence(Samples(seconds))), far_(near_) {}

  Clip& Near(const Mono& sound, double at, double gain, double pan) {
    MixInto(near_, sound, Samples(at), gain, pan);
    return *this;
  }
  Clip& Far(Mono sound, double at, double gain, double pan) {
    Biquad::LowPass(2200).Apply(sound);
    MixInto(far_, sound, Samples(at), gain, pan);
    return *this;
  }
  Clip& Passing(const Mono& sound, double at, double gain, const Curve& pan) {
    MixInto(near_, sound, Samples(at), gain, pan);
    return *this;
  }

  StereoBuffer Finish() {
    for (StereoBuffer* bus : {&near_, &far_}) {
      bus->left.resize(Samples(seconds_));
      bus->right.resize(Samples(seconds_));
    }
    AddReverb(near_, 0.25, 0.6, 0.5, false);
    AddReverb(far_, 1.6, 0.85, 0.6, false);
    MixInto(near_.left, far_.left, 0);
    MixInto(near_.right, far_.right, 0);
    RemoveDc(near_.left);
    RemoveDc(near_.right);
    FadeEdges(near_, 0.3, 0.6);
    return near_;
  }

 private:
  double seconds_;
  StereoBuffer near_, far_;
};

// The faint background of an outdoor place: air moving through leaves.
Mono Air(Rng& rng, double seconds) {
  Mono air = Wind(rng, seconds);
  Biquad::LowPass(1500).Apply(air);
  return air;
}

// A sound that swells as it comes near and fades as it goes, over seconds.
Mono PassingBy(Mono sound, double seconds) {
  Multiply(sound, Curve{{0, 0.15}, {seconds * 0.5, 1}, {seconds, 0.15}});
  return sound;
}

}  // namespace

AmbiencePack ParkBirds() {
  Rng rng(301);
  AmbiencePack pack{"parki", {}};
  pack.clips.push_back(Clip(4.5)
                           .Near(Air(rng, 4.5), 0, 0.05, 0)
                           .Near(BlackbirdPhrase(rng), 0.3, 0.6, -0.4)
                           .Near(SparrowChirps(rng), 2.6, 0.45, 0.5)
                           .Finish());
  pack.clips.push_back(Clip(4.0)
                           .Near(Air(rng, 4.0), 0, 0.05, 0)
                           .Near(TitCall(rng), 0.2, 0.4, 0.3)
                           .Far(WarblerTrill(rng), 1.9, 0.7, -0.5)
                           .Finish());
  pack.clips.push_back(Clip(5.0)
                           .Near(Air(rng, 5.0), 0, 0.05, 0)
                           .Far(Cuckoo(), 0.4, 0.9, -0.6)
                           .Far(Cuckoo(), 1.5, 0.9, -0.6)
                           .Near(SparrowChirps(rng), 3.0, 0.4, 0.4)
                           .Finish());
  pack.clips.push_back(Clip(4.5)
                           .Near(Air(rng, 4.5), 0, 0.05, 0)
                           .Near(WarblerTrill(rng), 0.2, 0.45, 0.4)
                           .Far(BlackbirdPhrase(rng), 1.6, 0.8, -0.3)
                           .Far(SparrowChirps(rng), 3.3, 0.6, 0.1)
                           .Finish());
  pack.clips.push_back(Clip(5.0)
                           .Near(Air(rng, 5.0), 0, 0.05, 0)
                           .Far(Cuckoo(), 0.3, 0.9, 0.6)
                           .Near(TitCall(rng), 1.5, 0.35, -0.4)
                           .Near(BlackbirdPhrase(rng), 2.9, 0.5, 0.5)
                           .Finish());
  return pack;
}

AmbiencePack MarketVoices() {
  Rng rng(302);
  AmbiencePack pack{"market", {}};
  const auto bell = [](double hz) { return Bell(hz, 0.9, 1); };
  pack.clips.push_back(Clip(5.0)
                           .Far(Murmur(rng, 5.0, 14), 0, 0.9, -0.2)
                           .Far(Murmur(rng, 5.0, 10), 0, 0.9, 0.3)
                           .Near(bell(1250), 1.5, 0.25, 0.45)
                           .Near(bell(1250), 1.8, 0.22, 0.45)
                           .Near(bell(1250), 2.1, 0.2, 0.45)
                           .Finish());
  pack.clips.push_back(Clip(5.5)
                           .Far(Murmur(rng, 5.5, 16), 0, 0.9, 0.1)
                           .Passing(PassingBy(Cart(rng, 5.0), 5.0), 0.3, 0.7, Curve{{0, -0.8}, {5.0, 0.8}})
                           .Finish());
  pack.clips.push_back(
      Clip(4.5).Near(Murmur(rng, 4.5, 5), 0, 0.45, -0.3).Far(Murmur(rng, 4.5, 14), 0, 0.9, 0.2).Finish());
  pack.clips.push_back(
      Clip(5.0)
          .Far(Murmur(rng, 5.0, 18), 0, 0.9, 0)
          .Far(bell(1100), 0.8, 0.5, -0.6)
          .Passing(PassingBy(Footsteps(rng, 4.0, 2.0), 4.0), 0.5, 0.35, Curve{{0, 0.7}, {4.0, -0.5}})
          .Finish());
  return pack;
}

AmbiencePack FountainSquare() {
  Rng rng(303);
  AmbiencePack pack{"plaza", {}};
  const auto fountain = [&](double seconds) { return RunningWater(rng, seconds, 0.6); };
  pack.clips.push_back(Clip(5.0)
                           .Near(fountain(5.0), 0, 0.35, 0)
                           .Near(PigeonCoo(rng), 0.9, 0.6, -0.5)
                           .Near(PigeonCoo(rng), 3.1, 0.4, 0.4)
                           .Finish());
  pack.clips.push_back(
      Clip(5.0)
          .Near(fountain(5.0), 0, 0.3, 0.1)
          .Passing(PassingBy(Footsteps(rng, 4.6, 1.9), 4.6), 0.2, 0.55, Curve{{0, -0.7}, {4.6, 0.7}})
          .Finish());
  pack.clips.push_back(Clip(4.5)
                           .Near(fountain(4.5), 0, 0.35, -0.1)
                           .Near(WingFlaps(rng), 1.4, 0.5, 0.3)
                           .Near(PigeonCoo(rng), 2.8, 0.5, -0.3)
                           .Finish());
  pack.clips.push_back(Clip(5.0)
                           .Near(fountain(5.0), 0, 0.3, 0)
                           .Far(Footsteps(rng, 4.5, 2.1), 0.3, 0.5, 0.6)
                           .Near(PigeonCoo(rng), 1.8, 0.55, -0.2)
                           .Finish());
  return pack;
}

AmbiencePack VillageAnimals() {
  Rng rng(304);
  AmbiencePack pack{"wioska", {}};
  pack.clips.push_back(Clip(4.5)
                           .Near(Air(rng, 4.5), 0, 0.05, 0)
                           .Near(Rooster(rng), 0.4, 0.5, -0.3)
                           .Far(Hens(rng, 4.0), 0.2, 0.4, 0.5)
                           .Finish());
  pack.clips.push_back(Clip(4.0).Near(Air(rng, 4.0), 0, 0.05, 0).Far(Cow(rng), 0.5, 1.0, 0.4).Finish());
  pack.clips.push_back(Clip(4.0)
                           .Near(Air(rng, 4.0), 0, 0.05, 0)
                           .Near(Sheep(rng), 0.3, 0.5, -0.2)
                           .Far(Sheep(rng), 1.9, 0.7, 0.5)
                           .Finish());
  pack.clips.push_back(
      Clip(5.0).Near(Air(rng, 5.0), 0, 0.05, 0).Near(Hens(rng, 4.8), 0.1, 0.45, 0.2).Finish());
  pack.clips.push_back(Clip(4.5)
                           .Near(Air(rng, 4.5), 0, 0.05, 0)
                           .Far(DogBarks(rng), 0.6, 0.6, -0.6)
                           .Far(DogBarks(rng), 2.6, 0.5, -0.6)
                           .Far(SparrowChirps(rng), 1.5, 0.3, 0.4)
                           .Finish());
  return pack;
}

AmbiencePack TownSquare() {
  Rng rng(305);
  AmbiencePack pack{"plac", {}};
  // Three bells of the church tower rung in turn, then the hour bell.
  Clip peal(6.0);
  peal.Near(Wind(rng, 6.0), 0, 0.12, 0);
  const double bells[] = {330, 277, 220};
  for (int strike = 0; strike < 6; ++strike)
    peal.Far(Bell(bells[strike % 3], 2.5, 1), 0.3 + 0.62 * strike, 0.35, -0.3 + 0.2 * (strike % 3));
  pack.clips.push_back(peal.Finish());
  pack.clips.push_back(Clip(5.0)
                           .Near(Wind(rng, 5.0), 0, 0.2, 0)
                           .Far(SparrowChirps(rng), 1.2, 0.4, 0.5)
                           .Far(TitCall(rng), 2.8, 0.3, -0.4)
                           .Finish());
  pack.clips.push_back(Clip(5.5)
                           .Near(Wind(rng, 5.5), 0, 0.14, 0)
                           .Far(Bell(196, 4, 1), 0.3, 0.45, 0.2)
                           .Far(Bell(196, 4, 1), 2.6, 0.45, 0.2)
                           .Far(SparrowChirps(rng), 4.0, 0.25, -0.5)
                           .Finish());
  pack.clips.push_back(Clip(5.0)
                           .Near(Wind(rng, 5.0), 0, 0.18, 0)
                           .Far(BlackbirdPhrase(rng), 0.8, 0.5, -0.4)
                           .Near(PigeonCoo(rng), 3.0, 0.35, 0.5)
                           .Finish());
  return pack;
}
