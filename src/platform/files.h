// File system and 8-bit text files. Paths are byte strings; relative paths start at the
// current directory.
#pragma once

#include <memory>
#include <string>

bool ChangeDir(const std::string& path);
std::string CurrentDir();

constexpr int FILETYPE_NONE = 0;
constexpr int FILETYPE_FILE = 1;
constexpr int FILETYPE_DIR = 2;
int FileType(const std::string& path);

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
Dir ReadDir(const std::string& path); // nullptr when the folder cannot be listed
std::string NextFile(const Dir& dir); // "" when the listing is exhausted
void CloseDir(const Dir& dir);

// Byte streams over files; nullptr when the file cannot be opened.
struct StreamData;
using Stream = std::shared_ptr<StreamData>;
Stream ReadFile(const std::string& path);  // for reading
// For writing: the file is replaced when the stream is closed, and only when every line was
// written; until then (and after a failed write) the previous file stays as it was.
Stream WriteFile(const std::string& path);
// Reads the bytes up to the next line feed (or a zero byte, or the end), dropping carriage
// returns; "" at the end of the file.
std::string ReadLine(const Stream& stream);
// Writes the text, one byte per character, then CR LF. False on a write error.
bool WriteLine(const Stream& stream, const std::string& text);
bool Eof(const Stream& stream); // true when every byte has been read (or no stream)
// Closes the stream; for a written file, false when it could not be completed (the previous
// file then stays as it was).
bool CloseStream(const Stream& stream);
inline bool CloseFile(const Stream& stream) { return CloseStream(stream); }
