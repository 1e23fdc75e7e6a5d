/*
 * Checks how PlayGardenSound maps brush ids to effects through the global soundEngine. Every
 * effect is registered from its own WAV file in a temporary folder, so each "play" entry in the
 * audio log names the effect by its path. The test then calls PlayGardenSound for ids inside, at
 * the edges of and outside each range. It expects exactly one matching play, or none.
 */
#include "sound/garden_sound.h"

#include <gtest/gtest.h>

#include "app/globals.h"
#include "platform/testing.h"
#include "sound/sound_engine.h"
#include "support/fixture_files.h"
#include "support/platform_once.h"
#include "support/temp_dir.h"

namespace {

const char* const kEffects[] = {"krasnal",  "fontanna1", "fontanna2", "fontanna3",
                                "krzaczek", "kwiatek",   "krzew",     "droga"};

TEST(PlayGardenSound, ChoosesTheEffectByBrushId) {
  StartPlatformOnce();
  TempDir dir;
  testing_hooks::CaptureNotices(true);
  // The global engine is replaced for this test and reset at its end, so no other test sees these
  // registrations.
  soundEngine = std::make_shared<TSoundEngine>();
  // Each effect loads from a file named after it, so the played path tells the effect.
  for (const char* effect : kEffects) {
    const std::string path = dir / (std::string(effect) + ".wav");
    WriteWav(path);
    soundEngine->AddSfx(path, effect);
  }
  // The cases cover these ranges: 1–4 krasnal, 5, 6 and 7 one fountain each, 8–16 krzaczek, 21–30
  // kwiatek, 31–34 krzew, and 38–58 droga. Ids in the gaps (17–20, 35–37), at 0, above 58 or
  // negative play nothing.
  const struct {
    int brushId;
    const char* effect;  // "" plays nothing
  } cases[] = {
      {1, "krasnal"},  {4, "krasnal"},   {5, "fontanna1"}, {6, "fontanna2"}, {7, "fontanna3"},
      {8, "krzaczek"}, {16, "krzaczek"}, {21, "kwiatek"},  {30, "kwiatek"},  {31, "krzew"},
      {34, "krzew"},   {38, "droga"},    {52, "droga"},    {58, "droga"},    {0, ""},
      {17, ""},        {20, ""},         {35, ""},         {37, ""},         {59, ""},
      {-5, ""},
  };
  testing_hooks::StartAudioLog();
  for (const auto& c : cases) {
    // Drains the log before each call, so only that call's plays are counted.
    testing_hooks::TakeAudioLog();
    PlayGardenSound(c.brushId);
    std::vector<std::string> played;
    for (const auto& call : testing_hooks::TakeAudioLog()) {
      if (call.op == "play") played.push_back(call.path);
    }
    if (*c.effect == '\0') {
      EXPECT_TRUE(played.empty()) << "brush " << c.brushId;
    } else {
      EXPECT_EQ(played, std::vector<std::string>{dir.path() + "/" + c.effect + ".wav"})
          << "brush " << c.brushId;
    }
  }
  testing_hooks::StopAudioLog();
  // No notices means every chosen effect name was registered and loaded.
  EXPECT_TRUE(testing_hooks::TakeNotices().empty());
  soundEngine.reset();
}

}  // namespace
