// The four options and the options file, options.ini in the user data folder: four CR LF
// lines fullScreen=, soundVol=, musicVol=, helpShow=, the volumes as whole percentages.
#pragma once

extern int fullScreen;  // non-zero: full screen
extern float soundVol;  // effects volume, 0 to 1
extern float musicVol;  // music volume, 0 to 1
extern int helpShow;    // non-zero: the editor shows its help overlay

// Full screen on and both volumes 0.5, then whatever the file says: line k counts only when
// it holds the k-th key. A missing file keeps the defaults without a word.
int ReadOptions();
// Writes the four options; nothing happens when the file cannot be opened.
int WriteOptions();
