#include "platform/files.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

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
// line written, so a full disk or a crash while saving never costs the file that was there.
struct StreamData {
  FILE* file = nullptr;
  std::string target; // set for written files
  bool failed = false;
  ~StreamData() { Close(); }
  // False when a written file could not be completed.
  bool Close() {
    if (!file) return !failed;
    if (target.empty()) {
      std::fclose(file);
    } else {
      failed = std::fflush(file) != 0 || std::ferror(file) != 0 || fsync(fileno(file)) != 0 || failed;
      failed = std::fclose(file) != 0 || failed;
      const std::string temp = target + ".tmp";
      if (!failed && std::rename(temp.c_str(), target.c_str()) != 0) failed = true;
      if (failed) std::remove(temp.c_str());
    }
    file = nullptr;
    return !failed;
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

Stream OpenStream(const std::string& path, const char* mode) {
  FILE* file = std::fopen(path.c_str(), mode);
  if (!file) return nullptr;
  auto stream = std::make_shared<StreamData>();
  stream->file = file;
  return stream;
}

}  // namespace

bool ChangeDir(const std::string& path) { return chdir(path.c_str()) == 0; }

std::string CurrentDir() {
  std::error_code error;
  return fs::current_path(error).string();
}

int FileType(const std::string& path) {
  struct stat info {};
  if (stat(path.c_str(), &info) != 0) return FILETYPE_NONE;
  if (S_ISREG(info.st_mode)) return FILETYPE_FILE;
  if (S_ISDIR(info.st_mode)) return FILETYPE_DIR;
  return FILETYPE_NONE;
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

Stream ReadFile(const std::string& path) { return OpenStream(path, "rb"); }

Stream WriteFile(const std::string& path) {
  struct stat info {};
  if (stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
    return OpenStream(path, "wb");  // devices and other special files are written in place
  }
  Stream stream = OpenStream(path + ".tmp", "wb");
  if (stream) stream->target = path;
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

bool CloseStream(const Stream& stream) { return stream && stream->Close(); }
