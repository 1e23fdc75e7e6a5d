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

// The size in bytes of what the name leads to, links followed; -1 when nothing is there.
long long FileSize(const std::string& path);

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
// For reading; with maxBytes, a file larger than that is not opened, and no more than that is
// ever read from it, however it grows.
Stream ReadFile(const std::string& path, long long maxBytes = -1);
// For writing: the bytes go to a temporary file of this writer's own beside the path
// ("<path>.<process>-<n>.tmp", always a new name: nothing already there is opened or
// removed), and replace the file only when the stream is closed with every byte written and
// synced; until then (after a failed write, or when the stream is dropped unclosed) the
// previous file stays as it was and the temporary file is removed. A name held by anything
// but a regular file or a link to one is not written (nullptr). While the stream is open the
// process holds its folder (LockFolder).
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
// Closes written files of one folder as one, so that they are replaced all or none, however
// the process ends and whichever call fails: every file is completed and synced; then a
// record naming them is made (by its own rename) and synced, which commits them; then they
// replace their files in the given order; the record goes last. A process cut short after
// the commit leaves the record, and FinishWrites completes the replacement; before it, the
// old files stay and the temporary ones are removed. False when the files were not all
// replaced here; `failed` then names the file whose call failed (a committed replacement
// that failed part-way is completed by the next FinishWrites).
bool CloseFiles(const std::vector<Stream>& streams, std::string* failed = nullptr);

// Writing into a folder, held by one process at a time across every copy of the program:
// while a copy holds it, no other writes files there or tidies up there. Held until the last
// copy of the returned handle (and every stream writing there) is dropped. Waits a few
// seconds for another copy's hold to end; nullptr when it did not. Where the file system
// has no such locks, the hold is granted at once.
struct FolderLockData;
using FolderLock = std::shared_ptr<FolderLockData>;
FolderLock LockFolder(const std::string& dir);
// Tidies up after writes that a process cut short in the folder: a committed replacement
// (CloseFiles) is completed, and every other temporary file of a write is removed. Does
// nothing while another copy of the program holds the folder, and leaves this process's own
// open streams alone. False when something could not be completed; `failed` then names it.
bool FinishWrites(const std::string& dir, std::string* failed = nullptr);
