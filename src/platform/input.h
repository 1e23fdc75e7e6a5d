// Polled input, one view per frame: the first query after a Flip takes the window events that
// arrived since the view before, and every later query of that frame answers from the same
// view; events that arrive meanwhile wait for the next frame, however long this one takes, so
// a slow frame loses no tap. Every loop that waits for input flips. Every query also advances
// the timers (see timer.h), so time-based state only moves while the program asks for input.
#pragma once

// Virtual key codes the program uses.
constexpr int KEY_BACKSPACE = 8;
constexpr int KEY_RETURN = 13;  // also the keypad's Enter
constexpr int KEY_ESCAPE = 27;
constexpr int KEY_SPACE = 32;
constexpr int KEY_LEFT = 37;
constexpr int KEY_UP = 38;
constexpr int KEY_RIGHT = 39;
constexpr int KEY_DOWN = 40;

// Presses of the key since it was last asked; asking resets the count.
int KeyHit(int key);
// Presses of the key since it was last asked, each repeat of a held key at the keyboard's
// repeat rate counting as one more. For stepping through things one press at a time.
int KeyStrokes(int key);
// Whether the key is held (and has been pressed since the last flush). A key pressed since the
// frame before reads down in this frame even when already released: a tap lasts one frame.
bool KeyDown(int key);
// The next typed character code, 0 when none is queued. The queue keeps at most 256
// characters. Return types 13, the keypad's Enter 3, Backspace 8, Escape 27.
int GetChar();

// Mouse buttons: 1 left, 2 right, 3 middle.
int MouseHit(int button);
// Held, or pressed since the frame before, as KeyDown: a tap is a click held for one frame.
bool MouseDown(int button);
int MouseX();  // canvas pixels
int MouseY();

// Forget presses, held states and (keys) the typed-character queue: a key or button still
// held reads up until it is pressed again.
void FlushKeys();
void FlushMouse();

// True once for each close request (window close button, Quit); the request stays pending
// until this is asked.
bool AppTerminate();

// Takes the pending window events now, as the first query of a new frame would, and advances
// the timers, without asking anything.
void PollSystem();
