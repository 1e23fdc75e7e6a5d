#include "screens/credits.h"

#include "app/globals.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/input.h"
#include "screens/start_screen.h"

namespace {

const char* const kPeople[] = {"gfx/credits/person1.png", "gfx/credits/person2.png",
                               "gfx/credits/person3.png", "gfx/credits/person4.png",
                               "gfx/credits/person5.png"};
const char* const kRoles[] = {"gfx/credits/team leader.png", "gfx/credits/programming.png",
                              "gfx/credits/graphics.png", "gfx/credits/music sfx.png",
                              "gfx/credits/special t to.png"};

constexpr int kLastPageFrame = 240;
constexpr int kVisitFrames = 2520;  // a visit ends once its frame count passes this
constexpr float kStartZoom = 1.28f;
constexpr float kStartAlpha = 0.4f;

Image LoadMidHandled(const char* path) {
  Image image = LoadImage(path, FILTEREDIMAGE);
  MidHandleImage(image);
  return image;
}

}  // namespace

int TCredits::wczytajGrafe() {
  for (size_t i = 0; i < people.size(); ++i) people[i] = LoadMidHandled(kPeople[i]);
  for (size_t i = 0; i < roles.size(); ++i) roles[i] = LoadMidHandled(kRoles[i]);
  return 0;
}

int TCredits::Rysuj() {
  sScreen->Rysuj(1);
  SetScale(zoom, zoom);
  SetBlend(ALPHABLEND);
  SetAlpha(alpha);
  DrawImage(roles[page], 512, 320, 0);
  DrawImage(people[page], 512, 380, 0);
  SetScale(1, 1);
  return 0;
}

int TCredits::Update() {
  ++frame;
  alpha += 0.005f;
  zoom += 0.001f;
  if (frame > kLastPageFrame) {
    frame = 0;
    alpha = kStartAlpha;
    zoom = kStartZoom;
    if (++page > 4) page = 0;
  }
  return 0;
}

int TCredits::pokaz() {
  int n = 0;
  page = 0;
  wczytajGrafe();
  // Only what is typed or clicked during the visit ends it: the Return or Space that picked
  // the credits on the start screen is still queued.
  FlushKeys();
  FlushMouse();
  // The end tests follow the flip, so the frame that ends the visit has been shown.
  do {
    ++n;
    Rysuj();
    Update();
    Flip(-1);
  } while (!GetChar() && !MouseHit(1) && n <= kVisitFrames);
  usunGrafe();
  return 0;
}

int TCredits::usunGrafe() {
  people.fill(nullptr);
  roles.fill(nullptr);
  return 0;
}
