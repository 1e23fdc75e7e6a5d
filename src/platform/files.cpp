#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "platform/internal/system_files.h"

namespace fs = std::filesystem;

struct DirData {
  DIR* dir = nullptr;
  ~DirData() { Close(); }
  void Close() {
    if (dir) closedir(dir);
    dir = nullptr;
  }
};

// A written file goes to "<path>.tmp" and replaces <path> only when it was closed with every
// byte written and synced, so a full disk or a crash while saving never costs the file that
// was there.
struct StreamData {
  FILE* file = nullptr;
  std::string target;     // set for written files
  std::string temporary;  // a written file's bytes until they replace the target
  bool failed = false;
  ~StreamData() { Discard(); }
  // Closes the file; a written one is flushed and synced first. False when a byte may be missing.
  bool Complete() {
    if (!file) return !failed;
    if (!target.empty()) {
      failed = std::fflush(file) != 0 || std::ferror(file) != 0 || fsync(fileno(file)) != 0 || failed;
    }
    failed = std::fclose(file) != 0 || failed;
    file = nullptr;
    return !failed;
  }
  // The completed temporary file takes the target's name; a failed one is removed.
  bool Replace() {
    if (temporary.empty()) return false;
    failed = failed || std::rename(temporary.c_str(), target.c_str()) != 0;
    if (failed) std::remove(temporary.c_str());
    temporary.clear();
    return !failed;
  }
  // A written file that was not closed through CloseStream or CloseFiles never replaces its
  // target.
  void Discard() {
    if (file) std::fclose(file);
    file = nullptr;
    if (!temporary.empty()) std::remove(temporary.c_str());
    temporary.clear();
  }
};

namespace {

// Where the last path element starts: a dot before it belongs to a folder name.
std::size_t LastElementStart(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? 0 : slash + 1;
}

// The position of the extension's dot in the last path element, npos when it has none.
std::size_t ExtensionDot(const std::string& path) {
  const auto dot = path.rfind('.');
  return dot != std::string::npos && dot >= LastElementStart(path) ? dot : std::string::npos;
}

bool IsRegularFile(const struct stat& info) { return S_ISREG(info.st_mode); }

// A regular file or a folder; `other` for anything else.
int TypeOf(const struct stat& info, int other) {
  if (IsRegularFile(info)) return FILETYPE_FILE;
  return S_ISDIR(info.st_mode) ? FILETYPE_DIR : other;
}

Stream StreamOver(int descriptor, const char* mode) {
  FILE* file = fdopen(descriptor, mode);
  if (!file) {
    close(descriptor);
    return nullptr;
  }
  auto stream = std::make_shared<StreamData>();
  stream->file = file;
  return stream;
}

bool SwitchOn(const char* name) {
  const char* value = std::getenv(name);
  return value && *value && std::string(value) != "0";
}

}  // namespace

bool ChangeDir(const std::string& path) { return chdir(path.c_str()) == 0; }

std::string CurrentDir() {
  std::error_code error;
  return fs::current_path(error).string();
}

int FileType(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 ? TypeOf(info, FILETYPE_NONE) : FILETYPE_NONE;
}

int EntryType(const std::string& path) {
  struct stat info {};
  return lstat(path.c_str(), &info) == 0 ? TypeOf(info, FILETYPE_OTHER) : FILETYPE_NONE;
}

bool CreateDir(const std::string& path, bool recurse) {
  if (recurse) {
    std::error_code error;
    fs::create_directories(path, error);
  } else {
    mkdir(path.c_str(), 0777);
  }
  return FileType(path) == FILETYPE_DIR;
}

bool CopyDir(const std::string& src, const std::string& dst) {
  if (FileType(src) != FILETYPE_DIR) return false;
  std::error_code error;
  fs::create_directories(dst, error);
  if (error) return false;
  fs::copy(src, dst, fs::copy_options::recursive | fs::copy_options::overwrite_existing, error);
  return !error;
}

bool DeleteFile(const std::string& path) { return unlink(path.c_str()) == 0; }

std::string ExtractExt(const std::string& path) {
  const auto dot = ExtensionDot(path);
  return dot == std::string::npos ? "" : path.substr(dot + 1);
}

std::string StripExt(const std::string& path) { return path.substr(0, ExtensionDot(path)); }

std::string StripDir(const std::string& path) { return path.substr(LastElementStart(path)); }

std::string StripAll(const std::string& path) { return StripDir(StripExt(path)); }

Dir ReadDir(const std::string& path) {
  DIR* dir = opendir(path.c_str());
  if (!dir) return nullptr;
  auto listing = std::make_shared<DirData>();
  listing->dir = dir;
  return listing;
}

std::string NextFile(const Dir& dir) {
  if (!dir || !dir->dir) return "";
  const dirent* entry = readdir(dir->dir);
  return entry ? entry->d_name : "";
}

void CloseDir(const Dir& dir) {
  if (dir) dir->Close();
}

Stream ReadFile(const std::string& path) {
  // Only a regular file is opened: a FIFO would wait for a writer for ever and a device such
  // as /dev/zero never ends. The open itself does not wait, and what it opened is checked
  // again, in case the name changed hands in between.
  struct stat info {};
  if (stat(path.c_str(), &info) != 0 || !IsRegularFile(info)) return nullptr;
  const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (descriptor < 0) return nullptr;
  if (fstat(descriptor, &info) != 0 || !IsRegularFile(info) || fcntl(descriptor, F_SETFL, 0) != 0) {
    close(descriptor);
    return nullptr;
  }
  return StreamOver(descriptor, "rb");
}

Stream WriteFile(const std::string& path) {
  struct stat info {};
  if (stat(path.c_str(), &info) == 0 && !IsRegularFile(info)) return nullptr;
  // The temporary name is the program's own: whatever an earlier run left under it goes, and
  // the file is made anew, so nothing is ever written through a link or into a special file.
  const std::string temporary = path + ".tmp";
  unlink(temporary.c_str());
  const int descriptor = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (descriptor < 0) return nullptr;
  Stream stream = StreamOver(descriptor, "wb");
  if (!stream) {
    unlink(temporary.c_str());
    return nullptr;
  }
  stream->target = path;
  stream->temporary = temporary;
  return stream;
}

std::string ReadLine(const Stream& stream) {
  std::string line;
  if (!stream || !stream->file) return line;
  for (int byte = std::getc(stream->file); byte != EOF && byte != '\n' && byte != 0;
       byte = std::getc(stream->file)) {
    if (byte != '\r') line += static_cast<char>(byte);
  }
  return line;
}

bool WriteLine(const Stream& stream, const std::string& text) {
  if (!stream || !stream->file) return false;
  std::fwrite(text.data(), 1, text.size(), stream->file);
  std::fwrite("\r\n", 1, 2, stream->file);
  // Flushed per line so that a full disk shows at the line that did not fit.
  const bool written = std::fflush(stream->file) == 0 && std::ferror(stream->file) == 0;
  stream->failed = stream->failed || !written;
  return written;
}

bool Eof(const Stream& stream) {
  if (!stream || !stream->file) return true;
  // The end counts as reached once every byte has been read, before a read fails on it.
  const int byte = std::getc(stream->file);
  if (byte == EOF) return true;
  std::ungetc(byte, stream->file);
  return false;
}

bool CloseStream(const Stream& stream) {
  if (!stream) return false;
  const bool complete = stream->Complete();
  return stream->target.empty() ? complete : stream->Replace();
}

bool CloseFiles(const std::vector<Stream>& streams) {
  bool complete = !streams.empty();
  for (const Stream& stream : streams) {
    complete = stream && !stream->target.empty() && stream->Complete() && complete;
  }
  if (!complete) {
    for (const Stream& stream : streams) {
      if (stream) stream->Discard();
    }
    return false;
  }
  if (SwitchOn("PELWYN_CRASH_IN_SAVE")) kill(getpid(), SIGKILL);
  bool replaced = true;
  for (const Stream& stream : streams) replaced = stream->Replace() && replaced;
  return replaced;
}

namespace platform_internal {

std::FILE* StreamFile(const Stream& stream) { return stream ? stream->file : nullptr; }

}  // namespace platform_internal
