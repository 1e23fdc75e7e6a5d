// File system and 8-bit text files. Paths are byte strings; relative paths start at the
// current directory.
#pragma once

#include <memory>
#include <string>
#include <vector>

bool ChangeDir(const std::string& path);
std::string CurrentDir();

constexpr int FILETYPE_NONE = 0;
constexpr int FILETYPE_FILE = 1;
constexpr int FILETYPE_DIR = 2;
constexpr int FILETYPE_OTHER = 3;  // from EntryType only
// What the name leads to, links followed: a regular file, a folder, or FILETYPE_NONE for
// nothing there and for anything else (a FIFO, a device, a socket).
int FileType(const std::string& path);
// The entry itself, links not followed: FILETYPE_NONE only when nothing at all has the name;
// FILETYPE_OTHER for a link (even a broken one), a FIFO, a device or a socket.
int EntryType(const std::string& path);

// Creates the folder; with recurse every missing parent too. True when it exists afterwards.
bool CreateDir(const std::string& path, bool recurse = false);
// Copies a folder with all its files and sub-folders to dst (created when missing).
bool CopyDir(const std::string& src, const std::string& dst);
bool DeleteFile(const std::string& path);

// Path pieces. ExtractExt: the text after the last dot of the last path element ("" when
// it has none); StripExt: the path without it and its dot; StripDir: the last element;
// StripAll: the last element without its extension.
std::string ExtractExt(const std::string& path);
std::string StripExt(const std::string& path);
std::string StripDir(const std::string& path);
std::string StripAll(const std::string& path);

// A folder listing in the file system's order, "." and ".." included.
struct DirData;
using Dir = std::shared_ptr<DirData>;
Dir ReadDir(const std::string& path);  // nullptr when the folder cannot be listed
std::string NextFile(const Dir& dir);  // "" when the listing is exhausted
void CloseDir(const Dir& dir);

// Byte streams over regular files only; nullptr when the file cannot be opened. A FIFO, a
// device or a socket (or a link to one) is never opened, so nothing can block or run
// without end on one.
struct StreamData;
using Stream = std::shared_ptr<StreamData>;
Stream ReadFile(const std::string& path);  // for reading
// For writing: the bytes go to "<path>.tmp" (whatever had that name is replaced), and the
// file is replaced when the stream is closed, only when every byte was written and synced;
// until then (after a failed write, or when the stream is dropped unclosed) the previous file
// stays as it was and the temporary file is removed. A name held by anything but a regular
// file or a link to one is not written (nullptr).
Stream WriteFile(const std::string& path);
// Reads the bytes up to the next line feed (or a zero byte, or the end), dropping carriage
// returns; "" at the end of the file.
std::string ReadLine(const Stream& stream);
// Writes the text, one byte per character, then CR LF. False on a write error.
bool WriteLine(const Stream& stream, const std::string& text);
bool Eof(const Stream& stream);  // true when every byte has been read (or no stream)
// Closes the stream; for a written file, false when it could not be completed (the previous
// file then stays as it was).
bool CloseStream(const Stream& stream);
inline bool CloseFile(const Stream& stream) { return CloseStream(stream); }
// Closes written files as one: every file is completed and synced first, and only when all
// of them are do they replace their files, one by one in the given order; otherwise none
// does. False when they did not replace their files.
// Test switch: with PELWYN_CRASH_IN_SAVE=1 in the environment the process is killed
// (SIGKILL) once the files are complete, before the first replaces its file, as a crash in
// the middle of a save would.
bool CloseFiles(const std::vector<Stream>& streams);
