#include "screens/options_screen.h"

#include <string>

#include "app/globals.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/input.h"
#include "platform/system.h"
#include "screens/start_screen.h"
#include "shell/cursor.h"
#include "shell/display.h"
#include "shell/options.h"
#include "sound/sound_engine.h"

namespace {

const std::string PathBmpSfx = "gfx/options/sfx-volume.png";
const std::string PathBmpMusic = "gfx/options/music-volume.png";
const std::string PathBmpFull = "gfx/options/full-screen.png";
const std::string PathBmpOk = "gfx/options/ok.png";
const std::string PathBmpOptionsFrame = "gfx/options/ramka.png";

struct Offset {
  int dx, dy;
};
// The items' picture centres from the panel origin, in item order.
constexpr std::array<Offset, 4> kLabelPlaces = {{{145, 60}, {163, 115}, {150, 175}, {400, 275}}};
constexpr int kMarkedGrey = 200;
constexpr float kFrameStretch = 1.15f;

// The music follows the slider at the exact quotient, not at the nearest 32-bit float: at 5 it
// stays silent, just below the sound engine's threshold.
void UpdateMusic(const TPrzesowak& musicSlider) {
  soundEngine->Update(soundVol, musicSlider.position / 100.0);
}

// 100 times the volume, formed exactly in double precision, truncated toward zero.
int SliderPosition(float volume) { return int(double(volume) * 100.0); }

float StoredVolume(int position) { return float(position / 100.0); }

}  // namespace

TOpcje::TOpcje() {
  const std::string paths[] = {PathBmpSfx, PathBmpMusic, PathBmpFull, PathBmpOk};
  for (size_t i = 0; i < labels.size(); ++i) {
    labels[i] = LoadImage(paths[i], FILTEREDIMAGE);
    MidHandleImage(labels[i]);
  }
  frameImage = LoadImage(PathBmpOptionsFrame, FILTEREDIMAGE);
  sfxSlider = TPrzesowak::Konstruktor(x + 375, y + 55);
  musicSlider = TPrzesowak::Konstruktor(x + 375, y + 115);
  fullScreenSwitch = TOnOff::Konstruktor(x + 365, y + 175);
}

int TOpcje::Rysuj() {
  sScreen->Rysuj(1);
  SetScale(1, kFrameStretch);
  DrawImage(frameImage, x, y, 0);
  SetScale(1, 1);
  for (size_t i = 0; i < labels.size(); ++i) {
    const int shade = highlight[i] ? kMarkedGrey : 255;
    SetColor(shade, shade, shade);
    DrawImage(labels[i], x + kLabelPlaces[i].dx, y + kLabelPlaces[i].dy, 0);
  }
  SetColor(255, 255, 255);
  sfxSlider->Rysuj();
  musicSlider->Rysuj();
  fullScreenSwitch->Rysuj();
  cursor->Draw();
  return 0;
}

int TOpcje::SprawdzStan() {
  // A press acts on what is under the pointer in this frame, even when the pointer arrived
  // with it (a touch): the marks the pointer left in the previous frame are taken again first.
  // Those of the keyboard cursor stay, so with the cursor on OK a click anywhere leaves.
  if (MouseHit(1)) {
    if (!keyboardMode) ResetujWszystkie();
    highlight[3] = (keyboardMode && highlight[3]) || ZaznaczPodKursorem();
    if (highlight[3]) done = 1;
  }
  if (MouseDown(1)) {
    // While the button stays held, a plus or minus lit in the previous frame steps once a frame.
    if (sfxSlider->plusLit) sfxSlider->ZmienPozycje(1);
    if (sfxSlider->minusLit) sfxSlider->ZmienPozycje(0);
    if (musicSlider->plusLit) {
      musicSlider->ZmienPozycje(1);
      UpdateMusic(*musicSlider);
    }
    if (musicSlider->minusLit) {
      musicSlider->ZmienPozycje(0);
      UpdateMusic(*musicSlider);
    }
    if (fullScreenSwitch->SprawdzStanOn()) fullScreenSwitch->on = 1;
    if (fullScreenSwitch->SprawdzStanOff()) fullScreenSwitch->on = 0;
    if (sfxSlider->SprawdzStanSuwaka()) sfxSlider->dragged = 1;
    if (musicSlider->SprawdzStanSuwaka()) musicSlider->dragged = 1;
  } else {
    sfxSlider->dragged = 0;
    musicSlider->dragged = 0;
  }
  if (KeyHit(KEY_DOWN)) PrzesunKursor(1);
  if (KeyHit(KEY_UP)) PrzesunKursor(0);
  ResetujWszystkie();
  if (sfxSlider->dragged) {
    sfxSlider->ZmienPozycjeDoKursora();
    highlight[0] = 1;
    keyboardMode = 0;
  }
  if (musicSlider->dragged) {
    musicSlider->ZmienPozycjeDoKursora();
    highlight[1] = 1;
    keyboardMode = 0;
    UpdateMusic(*musicSlider);
  }
  highlight[3] = ZaznaczPodKursorem();
  if (!keyboardMode) return 0;
  highlight[kursor - 1] = 1;
  if (kursor <= 2) {
    // Changes made with the keys reach the sound engine only when the screen is left.
    const int item = kursor - 1;
    const std::shared_ptr<TPrzesowak> sliders[] = {sfxSlider, musicSlider};
    if (KeyDown(KEY_RIGHT)) {
      ZaznaczPrzesowak(item, sliders[item], 1, 0);
      sliders[item]->ZmienPozycje(1);
    }
    if (KeyDown(KEY_LEFT)) {
      ZaznaczPrzesowak(item, sliders[item], 0, 0);
      sliders[item]->ZmienPozycje(0);
    }
  }
  if (kursor == 3) {
    if (KeyDown(KEY_RIGHT)) fullScreenSwitch->on = 0;
    if (KeyDown(KEY_LEFT)) fullScreenSwitch->on = 1;
  }
  if (kursor == 4 && (KeyDown(KEY_RETURN) || KeyDown(KEY_SPACE))) done = 1;
  return 0;
}

int TOpcje::PrzesunKursor(int down) {
  kursor += down ? 1 : -1;
  if (kursor > 4) kursor = 1;
  if (kursor < 1) kursor = 4;
  keyboardMode = 1;
  return 0;
}

int TOpcje::ZaznaczPrzesowak(int item, const std::shared_ptr<TPrzesowak>& slider, int plus, int byMouse) {
  highlight[item] = 1;
  if (byMouse) keyboardMode = 0;
  if (slider && plus) slider->plusLit = 1;
  if (slider && !plus) slider->minusLit = 1;
  return 0;
}

int TOpcje::ZaznaczPodKursorem() {
  if (sfxSlider->SprawdzStanPlusa()) ZaznaczPrzesowak(0, sfxSlider, 1, 1);
  if (sfxSlider->SprawdzStanMinusa()) ZaznaczPrzesowak(0, sfxSlider, 0, 1);
  if (musicSlider->SprawdzStanPlusa()) ZaznaczPrzesowak(1, musicSlider, 1, 1);
  if (musicSlider->SprawdzStanMinusa()) ZaznaczPrzesowak(1, musicSlider, 0, 1);
  if (fullScreenSwitch->SprawdzStanOn()) ZaznaczPrzesowak(2, nullptr, 0, 1);
  if (fullScreenSwitch->SprawdzStanOff()) ZaznaczPrzesowak(2, nullptr, 0, 1);
  const int onOk = PointerTouches(labels[3], x + kLabelPlaces[3].dx, y + kLabelPlaces[3].dy, 10);
  if (onOk) keyboardMode = 0;
  return onOk;
}

int TOpcje::ResetujWszystkie() {
  sfxSlider->Reset();
  musicSlider->Reset();
  highlight[0] = highlight[1] = highlight[2] = 0;
  return 0;
}

int Options() {
  ReadOptions();
  const auto panel = std::make_shared<TOpcje>();
  panel->sfxSlider->position = SliderPosition(soundVol);
  panel->musicSlider->position = SliderPosition(musicVol);
  panel->fullScreenSwitch->on = fullScreen;
  SetBlend(ALPHABLEND);
  SetClsColor(0, 0, 0);
  // Keys pressed before the screen opened are not for it: an Escape hit on the start screen
  // would otherwise end it before its first frame. Escape is asked only while OK has not ended
  // the screen.
  FlushKeys();
  while (!panel->done && !KeyHit(KEY_ESCAPE)) {
    Cls();
    panel->SprawdzStan();
    panel->Rysuj();
    Flip(-1);
    if (AppTerminate()) End();
  }
  FlushKeys();
  return StoreOptions(*panel);
}

int StoreOptions(const TOpcje& panel) {
  soundVol = StoredVolume(panel.sfxSlider->position);
  musicVol = StoredVolume(panel.musicSlider->position);
  soundEngine->Update(soundVol, musicVol);
  if (fullScreen != panel.fullScreenSwitch->on) RunGraphics(panel.fullScreenSwitch->on, 1);
  fullScreen = panel.fullScreenSwitch->on;
  WriteOptions();
  return 0;
}
