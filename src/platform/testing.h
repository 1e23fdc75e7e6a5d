// Switches that only tests use. The program itself never calls these; StartPlatform turns
// them on from the environment so that a test can drive the real program:
//
//   PELWYN_VIRTUAL_CLOCK=1  the clock advances exactly 1/60 s per Flip and never waits
//   PELWYN_SCRIPT=<file>    scripted input, one command per line: "<frame> <command> <args>"
//                           where <frame> counts flips from the line's anchor: the commands
//                           of frame N are fed through the window event path right after
//                           the Nth flip after the anchor (frame 0: right away), so the
//                           frame's first input query sees them. "<frame>:<Q>" feeds the
//                           command in the middle of frame N instead, after its first Q input
//                           queries, as a window delivers events while a frame runs: the
//                           next frame sees it (and when frame N makes fewer queries, it
//                           comes right after the flip). A "down" and an "up" of one moment
//                           make a tap. The first anchor is the loading of the script, at
//                           the program's start, before its first flip. Commands:
//                             move X Y        mouse to canvas pixel (X, Y)
//                             down B | up B   mouse button B (1 left, 2 right) pressed/released
//                             keydown K | keyup K   virtual key code K
//                             key K           keydown K now, keyup K one frame later
//                             repeat K        a repeat of held key K, as the window system
//                                             sends them while a key is held
//                             type TEXT       types the characters of TEXT (rest of line)
//                             char C          types character code C
//                             capture FILE    saves the frame just flipped as a PNG
//                             close           a close request
//                             await PATH      waits for a frame that draws the picture
//                                             loaded from PATH (DrawImage of a picture
//                                             whose ImagePath is PATH, drawn after the
//                                             await's own frame); that frame's flip is
//                                             the anchor of all the lines after this one
//                           Lines starting with # are comments. A script whose await never
//                           sees its picture feeds nothing after it.
//   PELWYN_TEST_LOG=<file>  appends one line per notice ("notice: <text>") and per opened
//                           address ("openurl: <url>") instead of showing boxes or
//                           starting a browser (full screen still turns a notice into the
//                           runtime error, as without the switch)
//   PELWYN_MODES=WxHxD,...  replaces the display's mode list (for example 800x600x16)
//   PELWYN_FILE_FAULT=<call>:<n>:<what>
//                           a fault in writing files, at the nth call of a kind (open, write,
//                           sync, close, rename, unlink) counted from the start: <what> is
//                           "kill" (SIGKILL just before the call, as a crash would),
//                           "pause<ms>" (the call is made that long later) or an error name
//                           (EIO, ENOSPC, EACCES, EROFS) that the call fails with
#pragma once

#include <string>
#include <vector>

namespace testing_hooks {

// Clock
void UseVirtualClock(bool on);
void AdvanceClock(double milliseconds);  // virtual clock only
void SetClock(int milliseconds);         // virtual clock only

// Notices: while captured, Notify records the text instead of showing a box.
void CaptureNotices(bool on);
std::vector<std::string> TakeNotices();

// Opened addresses are recorded instead of handed to the desktop while captured.
void CaptureOpenURL(bool on);
std::vector<std::string> TakeOpenedURLs();

// Input fed through the same event path as real input; seen by the next frame's view of input
// (the first query after the next Flip, or PollSystem).
void InjectMouseMove(int x, int y);
void InjectMouseButton(int button, bool down);
void InjectKey(int key, bool down);
// One repeat of a held key, as the window system sends at the keyboard's repeat rate.
void InjectKeyRepeat(int key);
// A key by its name on the keyboard ("Keypad Enter", "Left Shift"), for keys that share a
// virtual key code with another or have none.
void InjectKeyByName(const std::string& name, bool down);
void InjectChar(int code);
void InjectText(const std::string& text);
void InjectCloseRequest();

// Draw log: every drawing call with the state it used, with or without an open display
// (a picture that is none, or a frame it does not have, draws nothing and is not logged).
struct DrawCall {
  std::string op;     // "image", "rect", "text", "cls"
  std::string image;  // picture path, for "image"
  int frame = 0;
  float x = 0, y = 0;           // position passed to the call
  float width = 0, height = 0;  // rect size as passed; the drawn picture's or text's size after scaling
  float scaleX = 1, scaleY = 1;
  float left = 0, top = 0;  // for "image": where the drawn picture's top-left corner lands
  bool linear = false;      // for "image": sampled linearly, not by the nearest pixel
  // For "image": the canvas pixels the draw may change, the viewport narrowed to those the
  // picture's visible pixels cover unless the blend changes the canvas under transparent ones.
  int coverX = 0, coverY = 0, coverWidth = 0, coverHeight = 0;
  int clipX = 0, clipY = 0, clipWidth = 0, clipHeight = 0;  // the viewport
  float alpha = 1;
  int red = 255, green = 255, blue = 255;  // the colour; for "cls" the clear colour
  int blend = 0;
  std::string text;  // for "text"
  std::string font;  // font path and size "path@size", "" for the built-in font
};
void StartDrawLog();
std::vector<DrawCall> TakeDrawLog();  // returns and clears; logging goes on
void StopDrawLog();

// Audio log: one entry per started sound, volume change and stop.
struct AudioCall {
  std::string op;    // "play", "volume", "stop"
  std::string path;  // the sound's file
  int channel = 0;   // a number identifying the channel
  float volume = 0;  // for "play" the volume the sound starts at
};
void StartAudioLog();
std::vector<AudioCall> TakeAudioLog();
void StopAudioLog();

// What the mixer put out while listening, since the last take: sample frames mixed and the
// loudest sample (0 to 32768).
struct MixedSound {
  long frames = 0;
  int loudest = 0;
};
void ListenToMixer(bool on);
MixedSound TakeMixedSound();

// Replaces the display's mode list.
struct GraphicsMode {
  int width = 0, height = 0, depth = 0, hertz = 0;
};
void SetGraphicsModes(const std::vector<GraphicsMode>& modes);

// Decoding of pictures and sounds off the main thread. While paused the workers start no
// job (what the program needs meanwhile is decoded by the thread that needs it).
void PauseDecoding(bool on);
// Waits until no worker is decoding and, unless paused, the queue is empty.
void WaitForDecoding();
// Decoding jobs run so far, by the workers or by the threads that needed them.
long DecodesRun();

// Faults in writing files, as PELWYN_FILE_FAULT gives them ("rename:2:EIO"); "" for none.
// The calls are counted anew from here. False for a text that is no fault.
bool PlanFileFault(const std::string& fault);
// The calls of writing files, "<call> <path>" (for a rename, "rename <from> <to>"), logged
// while on; TakeFileCalls returns and clears them.
void LogFileCalls(bool on);
std::vector<std::string> TakeFileCalls();

// Number of flips since start-up.
long FrameCount();

}  // namespace testing_hooks
