// Builds the scripted input of a scenario as a hand would give it: every command a few frames
// after the one before, clicks held for a few frames, and awaits that key what follows to a
// picture on screen.
#pragma once

#include <string>
#include <vector>

class Script {
 public:
  // Starts with the lines that skip the intro and wait for the start screen.
  Script();

  // Waits for a frame that draws the picture; later commands count from it.
  Script& Await(const std::string& picturePath);
  Script& Wait(int frames);
  Script& Move(int x, int y);
  // Moves there, presses, holds for a few frames and releases (button 1 left, 2 right).
  Script& Click(int x, int y, int button = 1);
  // Moves there, then presses and releases at once: both reach the program in one frame, as
  // a touchpad's tap or `xdotool click` gives them.
  Script& Tap(int x, int y, int button = 1);
  // Presses and releases at once where the pointer is.
  Script& TapHere(int button = 1);
  // The pointer arrives there in the same frame as the next command, as a touch screen or
  // `xdotool mousemove X Y click 1` gives it.
  Script& Arrive(int x, int y);
  // The next command arrives in the middle of its frame, after that frame's first `queries`
  // input queries, as a window delivers events while the program runs.
  Script& MidFrame(int queries);
  Script& Down(int button = 1);
  Script& Up(int button = 1);
  Script& Key(int key);
  // The key goes down now and stays held until released; a held key counts in every frame.
  Script& HoldKey(int key);
  Script& ReleaseKey(int key);
  // One repeat of a held key, as the keyboard sends while the key is held.
  Script& RepeatKey(int key);
  Script& Type(const std::string& text);
  Script& Char(int code);
  Script& Capture(const std::string& file);  // "$WORK/<file>"
  Script& Close();                           // a close request

  const std::vector<std::string>& Lines() const { return lines_; }
  operator const std::vector<std::string>&() const { return lines_; }

 private:
  Script& Add(const std::string& command, int framesAfter = 2);

  std::vector<std::string> lines_;
  int frame_ = 0;    // frames since the last anchor
  int queries_ = 0;  // for the next command: input queries of its frame before it arrives
};
