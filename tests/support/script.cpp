/*
 * Accumulates scripted input lines of the form "<frame>[:<queries>] <command>", where frames count
 * from the last await. Each command is stamped with the current frame counter and then advances
 * it, by two frames by default, so a chain of calls spaces the commands out. Await resets the
 * counter and Wait only adds to it.
 */
#include "support/script.h"

#include "support/run_program.h"

namespace {

constexpr int kHeldFrames = 4;

}  // namespace

// Starts after the ToStartScreen lines, whose await anchors counting, so the first command lands
// two frames after the awaited frame.
Script::Script() : lines_(ToStartScreen()) { frame_ = 2; }

Script& Script::Add(const std::string& command, int framesAfter) {
  // A pending MidFrame count is appended as ":n" and cleared, so it applies only to this command;
  // e.g. frame 2 after MidFrame(3) gives "2:3 key 32".
  const std::string queries = queries_ > 0 ? ":" + std::to_string(queries_) : "";
  queries_ = 0;
  lines_.push_back(std::to_string(frame_) + queries + " " + command);
  frame_ += framesAfter;
  return *this;
}

Script& Script::Await(const std::string& picturePath) {
  Add("await " + picturePath, 0);
  // The frame after the awaited one is the first that counts from it.
  frame_ = 2;
  return *this;
}

Script& Script::Wait(int frames) {
  frame_ += frames;
  return *this;
}

Script& Script::Move(int x, int y) { return Add("move " + std::to_string(x) + " " + std::to_string(y)); }

Script& Script::Click(int x, int y, int button) {
  // From frame 2: move at 2, down at 4, then Down's 1 plus Wait's 4 put up at 9, and the next
  // command goes at 11.
  return Move(x, y).Down(button).Wait(kHeldFrames).Up(button);
}

Script& Script::Tap(int x, int y, int button) { return Move(x, y).TapHere(button); }

// The press adds no frames, so down and up carry the same frame number.
Script& Script::TapHere(int button) { return Add("down " + std::to_string(button), 0).Up(button); }

// Adds no frames, so the next command shares this frame.
Script& Script::Arrive(int x, int y) { return Add("move " + std::to_string(x) + " " + std::to_string(y), 0); }

Script& Script::MidFrame(int queries) {
  queries_ = queries;
  return *this;
}

Script& Script::Down(int button) { return Add("down " + std::to_string(button), 1); }

Script& Script::Up(int button) { return Add("up " + std::to_string(button)); }

Script& Script::Key(int key) { return Add("key " + std::to_string(key)); }

Script& Script::HoldKey(int key) { return Add("keydown " + std::to_string(key), 0); }

Script& Script::ReleaseKey(int key) { return Add("keyup " + std::to_string(key)); }

Script& Script::RepeatKey(int key) { return Add("repeat " + std::to_string(key), 0); }

Script& Script::Type(const std::string& text) {
  // Leaves one frame plus one per character before the next command; e.g. "abc" advances 4.
  return Add("type " + text, 1 + static_cast<int>(text.size()));
}

Script& Script::Char(int code) { return Add("char " + std::to_string(code)); }

Script& Script::Capture(const std::string& file) { return Add("capture $WORK/" + file, 1); }

Script& Script::Close() { return Add("close"); }
