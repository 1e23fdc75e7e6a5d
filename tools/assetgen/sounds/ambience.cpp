#include "sounds/ambience.h"

#include "sounds/creatures.h"
#include "sounds/textures.h"
#include "sounds/voices.h"

namespace {

// Clips with a steady background (a crowd, a fountain, the wind) last a little longer than the
// five seconds between clips, so each one's fade-out overlaps the next one's fade-in and the
// background never drops out.
constexpr double kBedClip = 5.6;
constexpr double kFadeIn = 0.5, kFadeOut = 0.6;

// One clip in the making. Every sound is first brought to one loudness, so that the level given
// with it says how loud it is in the scene: 1 is a bird singing close by, 0.5 half as loud.
// Near sounds go in almost dry; far ones are dulled and given more of the echo of the place
// around them, which is what makes them sound far away rather than just quiet.
class Clip {
 public:
  explicit Clip(double seconds) : seconds_(seconds), near_(Silence(Samples(seconds))), far_(near_) {}

  Clip& Near(Mono sound, double at, double level, double pan) {
    MixInto(near_, Calibrated(std::move(sound)), Samples(at), level, pan);
    return *this;
  }
  Clip& Far(Mono sound, double at, double level, double pan) {
    Biquad::LowPass(2200).Apply(sound);
    MixInto(far_, Calibrated(std::move(sound)), Samples(at), level, pan);
    return *this;
  }
  Clip& Passing(Mono sound, double at, double level, const Curve& pan) {
    MixInto(near_, Calibrated(std::move(sound)), Samples(at), level, pan);
    return *this;
  }

  StereoBuffer Finish() {
    for (StereoBuffer* bus : {&near_, &far_}) {
      bus->left.resize(Samples(seconds_));
      bus->right.resize(Samples(seconds_));
    }
    AddReverb(near_, 0.25, 0.6, 0.5, false);
    AddReverb(far_, 0.7, 0.5, 0.7, false);
    MixInto(near_.left, far_.left, 0);
    MixInto(near_.right, far_.right, 0);
    RemoveDc(near_.left);
    RemoveDc(near_.right);
    FadeEdges(near_, kFadeIn, kFadeOut);
    return near_;
  }

 private:
  static Mono Calibrated(Mono sound) {
    constexpr double kReference = -20, kNoPeakLimit = 40;
    Level(sound, kReference, kNoPeakLimit);
    return sound;
  }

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
  const auto air = [&](double seconds) { return Clip(seconds).Near(Air(rng, seconds), 0, 0.08, 0); };
  pack.clips.push_back(
      air(4.5).Near(BlackbirdPhrase(rng), 0.3, 1, -0.4).Near(SparrowChirps(rng), 2.6, 0.7, 0.5).Finish());
  pack.clips.push_back(
      air(4.0).Near(TitCall(rng), 0.2, 0.8, 0.3).Far(WarblerTrill(rng), 1.9, 0.7, -0.5).Finish());
  pack.clips.push_back(air(5.0)
                           .Far(Cuckoo(), 0.4, 0.6, -0.6)
                           .Far(Cuckoo(), 1.5, 0.6, -0.6)
                           .Near(SparrowChirps(rng), 3.0, 0.7, 0.4)
                           .Finish());
  pack.clips.push_back(air(4.5)
                           .Near(WarblerTrill(rng), 0.2, 0.8, 0.4)
                           .Far(BlackbirdPhrase(rng), 1.6, 0.7, -0.3)
                           .Far(SparrowChirps(rng), 3.3, 0.5, 0.1)
                           .Finish());
  pack.clips.push_back(air(5.0)
                           .Far(Cuckoo(), 0.3, 0.6, 0.6)
                           .Near(TitCall(rng), 1.5, 0.7, -0.4)
                           .Near(BlackbirdPhrase(rng), 2.9, 0.9, 0.5)
                           .Finish());
  return pack;
}

AmbiencePack MarketVoices() {
  Rng rng(302);
  AmbiencePack pack{"market", {}};
  const auto crowd = [&](int talkers, double level, double pan) {
    return Clip(kBedClip).Far(Murmur(rng, kBedClip, talkers), 0, level, pan);
  };
  const Mono bell = Bell(1250, 0.9, 1);
  pack.clips.push_back(crowd(14, 0.7, -0.2)
                           .Far(Murmur(rng, kBedClip, 10), 0, 0.5, 0.3)
                           .Near(bell, 1.5, 0.5, 0.45)
                           .Near(bell, 1.8, 0.45, 0.45)
                           .Near(bell, 2.1, 0.4, 0.45)
                           .Finish());
  pack.clips.push_back(crowd(16, 0.8, 0.1)
                           .Passing(PassingBy(Cart(rng, 5.0), 5.0), 0.3, 0.8, Curve{{0, -0.8}, {5.0, 0.8}})
                           .Finish());
  pack.clips.push_back(crowd(14, 0.7, 0.2).Near(Murmur(rng, kBedClip, 5), 0, 0.5, -0.3).Finish());
  pack.clips.push_back(
      crowd(18, 0.8, 0)
          .Far(Bell(1100, 0.9, 1), 0.8, 0.5, -0.6)
          .Passing(PassingBy(Footsteps(rng, 4.0, 2.0), 4.0), 0.5, 0.5, Curve{{0, 0.7}, {4.0, -0.5}})
          .Finish());
  return pack;
}

AmbiencePack FountainSquare() {
  Rng rng(303);
  AmbiencePack pack{"plaza", {}};
  const auto fountain = [&] { return Clip(kBedClip).Near(RunningWater(rng, kBedClip, 0.6), 0, 0.6, 0); };
  pack.clips.push_back(
      fountain().Near(PigeonCoo(rng), 0.9, 0.8, -0.5).Near(PigeonCoo(rng), 3.1, 0.55, 0.4).Finish());
  pack.clips.push_back(
      fountain()
          .Passing(PassingBy(Footsteps(rng, 4.6, 1.9), 4.6), 0.2, 0.7, Curve{{0, -0.7}, {4.6, 0.7}})
          .Finish());
  pack.clips.push_back(
      fountain().Near(WingFlaps(rng), 1.4, 0.7, 0.3).Near(PigeonCoo(rng), 2.8, 0.7, -0.3).Finish());
  pack.clips.push_back(
      fountain().Far(Footsteps(rng, 4.5, 2.1), 0.3, 0.5, 0.6).Near(PigeonCoo(rng), 1.8, 0.8, -0.2).Finish());
  return pack;
}

AmbiencePack VillageAnimals() {
  Rng rng(304);
  AmbiencePack pack{"wioska", {}};
  const auto air = [&](double seconds) { return Clip(seconds).Near(Air(rng, seconds), 0, 0.08, 0); };
  pack.clips.push_back(air(4.5).Near(Rooster(rng), 0.4, 1, -0.3).Far(Hens(rng, 4.0), 0.2, 0.4, 0.5).Finish());
  pack.clips.push_back(air(4.0).Far(Cow(rng), 0.5, 0.55, 0.4).Finish());
  pack.clips.push_back(air(4.0).Near(Sheep(rng), 0.3, 0.9, -0.2).Far(Sheep(rng), 1.9, 0.6, 0.5).Finish());
  pack.clips.push_back(air(5.0).Near(Hens(rng, 4.8), 0.1, 1, 0.2).Finish());
  pack.clips.push_back(air(4.5)
                           .Far(DogBarks(rng), 0.6, 0.7, -0.6)
                           .Far(DogBarks(rng), 2.6, 0.6, -0.6)
                           .Far(SparrowChirps(rng), 1.5, 0.4, 0.4)
                           .Finish());
  return pack;
}

AmbiencePack TownSquare() {
  Rng rng(305);
  AmbiencePack pack{"plac", {}};
  const auto wind = [&](double seconds, double level) {
    return Clip(seconds).Near(Wind(rng, seconds), 0, level, 0);
  };
  // The three bells of the church tower rung in turn, twice round.
  Clip peal = wind(6.0, 0.4);
  const double bells[] = {330, 277, 220};
  for (int strike = 0; strike < 6; ++strike)
    peal.Far(Bell(bells[strike % 3], 2.5, 1), 0.3 + 0.62 * strike, 0.7, -0.3 + 0.2 * (strike % 3));
  pack.clips.push_back(peal.Finish());
  pack.clips.push_back(
      wind(kBedClip, 0.6).Far(SparrowChirps(rng), 1.2, 0.5, 0.5).Far(TitCall(rng), 2.8, 0.4, -0.4).Finish());
  const Mono hourBell = Bell(196, 4, 1);
  pack.clips.push_back(wind(kBedClip, 0.45)
                           .Far(hourBell, 0.3, 0.8, 0.2)
                           .Far(hourBell, 2.6, 0.8, 0.2)
                           .Far(SparrowChirps(rng), 4.0, 0.35, -0.5)
                           .Finish());
  pack.clips.push_back(wind(kBedClip, 0.5)
                           .Far(BlackbirdPhrase(rng), 0.8, 0.6, -0.4)
                           .Near(PigeonCoo(rng), 3.0, 0.5, 0.5)
                           .Finish());
  return pack;
}
