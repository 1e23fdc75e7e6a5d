// Polled input over the window system's event queue. Real and injected input take the same
// path. The queue is drained into the state below once per frame, at the first query after a
// flip and at no other time, so every query of one frame sees the same mouse, buttons, keys
// and hits, however long the frame takes and whenever in it the window system delivered them:
// a press and its release that both arrive during a slow frame still make one click in the
// next. Every query advances the timers.
#include "platform/input.h"

#include <SDL.h>

#include <array>
#include <deque>

#include "platform/internal/canvas_view.h"
#include "platform/internal/frame_clock.h"
#include "platform/internal/system_switches.h"
#include "platform/internal/system_text.h"
#include "platform/testing.h"

namespace {

constexpr int kKeyCount = 256;
constexpr int kButtonCount = 4;  // 1 left, 2 right, 3 middle
constexpr std::size_t kCharQueueLimit = 256;

struct KeyInfo {
  SDL_Keycode sdlKey;
  int key;    // the virtual key code
  int typed;  // the character the key types itself, 0 for none (printable keys type via text)
};

std::vector<KeyInfo> MakeKeyTable() {
  std::vector<KeyInfo> table = {
      {SDLK_BACKSPACE, 8, 8}, {SDLK_TAB, 9, 9},       {SDLK_RETURN, 13, 13}, {SDLK_KP_ENTER, 13, 3},
      {SDLK_LSHIFT, 16, 0},   {SDLK_RSHIFT, 16, 0},   {SDLK_LCTRL, 17, 0},   {SDLK_RCTRL, 17, 0},
      {SDLK_LALT, 18, 0},     {SDLK_RALT, 18, 0},     {SDLK_ESCAPE, 27, 27}, {SDLK_SPACE, 32, 0},
      {SDLK_PAGEUP, 33, 0},   {SDLK_PAGEDOWN, 34, 0}, {SDLK_END, 35, 0},     {SDLK_HOME, 36, 0},
      {SDLK_LEFT, 37, 0},     {SDLK_UP, 38, 0},       {SDLK_RIGHT, 39, 0},   {SDLK_DOWN, 40, 0},
      {SDLK_DELETE, 46, 127},
  };
  for (int i = 0; i < 10; ++i) table.push_back({SDLK_0 + i, 48 + i, 0});
  for (int i = 0; i < 26; ++i) table.push_back({SDLK_a + i, 65 + i, 0});
  for (int i = 0; i < 12; ++i) table.push_back({SDLK_F1 + i, 112 + i, 0});
  return table;
}

const std::vector<KeyInfo>& KeyTable() {
  static const std::vector<KeyInfo> table = MakeKeyTable();
  return table;
}

const KeyInfo* FindKey(SDL_Keycode sdlKey) {
  for (const auto& info : KeyTable()) {
    if (info.sdlKey == sdlKey) return &info;
  }
  return nullptr;
}

// A user event that carries one character code (scripted "char" and InjectChar).
Uint32 CharEventType() {
  static const Uint32 type = SDL_RegisterEvents(1);
  return type;
}

// "Held" means held and pressed since the last flush: a flush forgets a held key until it is
// released and pressed again. "Pressed" marks a press in the latest drain, so that a press
// released before the frame saw it (a tap) still reads down for that one frame.
struct InputState {
  std::array<bool, kKeyCount> keyHeld{};
  std::array<bool, kKeyCount> keyPressed{};
  std::array<int, kKeyCount> keyHits{};
  std::deque<int> chars;
  std::array<bool, kButtonCount> buttonHeld{};
  std::array<bool, kButtonCount> buttonPressed{};
  std::array<int, kButtonCount> buttonHits{};
  int mouseX = 0, mouseY = 0;
  bool closeRequested = false;
  long viewFrame = -1;  // the flip count when the queue was last drained
};

InputState state;

// Presses of each key since it was last asked, every repeat the window system sends for a held
// key counting as one more, as a text field steps: apart from the frame's view, which counts a
// held key once.
std::array<int, kKeyCount> keyStrokes{};

void QueueChar(int code) {
  if (code > 0 && state.chars.size() < kCharQueueLimit) state.chars.push_back(code);
}

void HandleKey(const SDL_KeyboardEvent& event) {
  const KeyInfo* info = FindKey(event.keysym.sym);
  if (!info) return;
  if (event.type == SDL_KEYUP) {
    state.keyHeld[info->key] = false;
    return;
  }
  ++keyStrokes[info->key];
  // Held keys repeat their character, as in any text field, but count as one press.
  if (!event.repeat) {
    state.keyHeld[info->key] = state.keyPressed[info->key] = true;
    ++state.keyHits[info->key];
  }
  QueueChar(info->typed);
}

void HandleText(const char* utf8) {
  for (const char c : platform_internal::Utf8ToLatin1(utf8)) {
    const auto code = static_cast<unsigned char>(c);
    // Printable Latin-1 only; control characters come from the keys themselves.
    if ((code >= 32 && code < 127) || code >= 160) QueueChar(code);
  }
}

int ButtonOf(Uint8 sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT:
      return 1;
    case SDL_BUTTON_RIGHT:
      return 2;
    case SDL_BUTTON_MIDDLE:
      return 3;
    default:
      return 0;
  }
}

Uint8 SdlButtonOf(int button) {
  switch (button) {
    case 1:
      return SDL_BUTTON_LEFT;
    case 2:
      return SDL_BUTTON_RIGHT;
    case 3:
      return SDL_BUTTON_MIDDLE;
    default:
      return 0;
  }
}

void HandleButton(const SDL_MouseButtonEvent& event) {
  const int button = ButtonOf(event.button);
  if (button == 0) return;
  const bool down = event.type == SDL_MOUSEBUTTONDOWN;
  state.buttonHeld[button] = down;
  if (!down) return;
  state.buttonPressed[button] = true;
  ++state.buttonHits[button];
}

void Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      state.closeRequested = true;
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_CLOSE) state.closeRequested = true;
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      HandleKey(event.key);
      break;
    case SDL_TEXTINPUT:
      HandleText(event.text.text);
      break;
    case SDL_MOUSEMOTION:
      platform_internal::WindowToCanvas(event.motion.x, event.motion.y, state.mouseX, state.mouseY);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      HandleButton(event.button);
      break;
    default:
      if (event.type == CharEventType()) QueueChar(event.user.code);
  }
}

void Drain() {
  state.keyPressed.fill(false);
  state.buttonPressed.fill(false);
  SDL_Event event;
  while (SDL_PollEvent(&event)) Handle(event);
  state.viewFrame = platform_internal::FlipCount();
}

// Every input query starts here.
void Query() {
  platform_internal::BeforeInputQuery();
  if (state.viewFrame != platform_internal::FlipCount()) Drain();
  platform_internal::AdvanceTimers();
}

// Held, or pressed since the frame before: a tap reads down for one frame.
template <std::size_t N>
bool IsDown(const std::array<bool, N>& held, const std::array<bool, N>& pressed, int index) {
  return index >= 0 && index < static_cast<int>(N) && (held[index] || pressed[index]);
}

template <std::size_t N>
int TakeCount(std::array<int, N>& counts, int index) {
  if (index < 0 || index >= static_cast<int>(N)) return 0;
  const int count = counts[index];
  counts[index] = 0;
  return count;
}

void PushText(const std::string& latin1) {
  // One event per character, as a keyboard sends them.
  for (const char c : latin1) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    const std::string utf8 = platform_internal::Latin1ToUtf8(std::string(1, c));
    SDL_strlcpy(event.text.text, utf8.c_str(), sizeof(event.text.text));
    SDL_PushEvent(&event);
  }
}

void PushKey(SDL_Keycode sdlKey, bool down, bool repeat = false) {
  SDL_Event event{};
  event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  event.key.repeat = repeat ? 1 : 0;
  event.key.keysym.sym = sdlKey;
  event.key.keysym.scancode = SDL_GetScancodeFromKey(sdlKey);
  SDL_PushEvent(&event);
  // A key that types a printable character types it too, as on a real keyboard.
  if (down && sdlKey >= 32 && sdlKey < 127) PushText(std::string(1, static_cast<char>(sdlKey)));
}

}  // namespace

int KeyHit(int key) {
  Query();
  return TakeCount(state.keyHits, key);
}

int KeyStrokes(int key) {
  Query();
  return TakeCount(keyStrokes, key);
}

bool KeyDown(int key) {
  Query();
  return IsDown(state.keyHeld, state.keyPressed, key);
}

int GetChar() {
  Query();
  if (state.chars.empty()) return 0;
  const int code = state.chars.front();
  state.chars.pop_front();
  return code;
}

int MouseHit(int button) {
  Query();
  return TakeCount(state.buttonHits, button);
}

bool MouseDown(int button) {
  Query();
  return IsDown(state.buttonHeld, state.buttonPressed, button);
}

int MouseX() {
  Query();
  return state.mouseX;
}

int MouseY() {
  Query();
  return state.mouseY;
}

void FlushKeys() {
  Query();
  state.keyHeld.fill(false);
  state.keyPressed.fill(false);
  state.keyHits.fill(0);
  state.chars.clear();
  keyStrokes.fill(0);
}

void FlushMouse() {
  Query();
  state.buttonHeld.fill(false);
  state.buttonPressed.fill(false);
  state.buttonHits.fill(0);
}

bool AppTerminate() {
  Query();
  const bool requested = state.closeRequested;
  state.closeRequested = false;
  return requested;
}

void PollSystem() {
  platform_internal::BeforeInputQuery();
  Drain();
  platform_internal::AdvanceTimers();
}

namespace testing_hooks {

void InjectMouseMove(int x, int y) {
  SDL_Event event{};
  event.type = SDL_MOUSEMOTION;
  platform_internal::CanvasToWindow(x, y, event.motion.x, event.motion.y);
  SDL_PushEvent(&event);
}

void InjectMouseButton(int button, bool down) {
  SDL_Event event{};
  event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  event.button.button = SdlButtonOf(button);
  event.button.clicks = 1;
  SDL_PushEvent(&event);
}

void InjectKey(int key, bool down) {
  for (const auto& info : KeyTable()) {
    if (info.key == key) return PushKey(info.sdlKey, down);
  }
}

void InjectKeyRepeat(int key) {
  for (const auto& info : KeyTable()) {
    if (info.key == key) return PushKey(info.sdlKey, true, true);
  }
}

void InjectKeyByName(const std::string& name, bool down) {
  const SDL_Keycode sdlKey = SDL_GetKeyFromName(name.c_str());
  if (sdlKey != SDLK_UNKNOWN) PushKey(sdlKey, down);
}

void InjectChar(int code) {
  SDL_Event event{};
  event.type = CharEventType();
  event.user.code = code;
  SDL_PushEvent(&event);
}

void InjectText(const std::string& text) { PushText(text); }

void InjectCloseRequest() {
  SDL_Event event{};
  event.type = SDL_QUIT;
  SDL_PushEvent(&event);
}

}  // namespace testing_hooks
