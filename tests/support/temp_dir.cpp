/*
 * Implements scoped test surroundings: a temporary folder made with mkdtemp and removed
 * recursively on destruction, plus current-directory and environment-variable switches that
 * restore the previous state in their destructors. Whole-file read and write helpers round it out,
 * and TempDir::Write builds on them.
 */
#include "support/temp_dir.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

TempDir::TempDir() {
  std::string pattern = (fs::temp_directory_path() / "pelwyn-test-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

std::string TempDir::Write(const std::string& relative, const std::string& bytes) const {
  // operator/ only joins strings; WriteAll creates the missing parent folders.
  const std::string path = *this / relative;
  WriteAll(path, bytes);
  return path;
}

std::string TempDir::Write(const std::string& relative, const std::vector<unsigned char>& bytes) const {
  // Bytes are copied into the string unchanged, zero bytes included.
  return Write(relative, std::string(bytes.begin(), bytes.end()));
}

ScopedCurrentDir::ScopedCurrentDir(const std::string& dir) : previous_(fs::current_path().string()) {
  fs::current_path(dir);
}

ScopedCurrentDir::~ScopedCurrentDir() {
  // Errors are ignored, so if the previous folder has vanished the current directory stays where
  // it is.
  std::error_code ignored;
  fs::current_path(previous_, ignored);
}

ScopedEnv::ScopedEnv(const std::string& name, const std::string& value) : name_(name) {
  // An unset variable leaves previous_ empty, which the destructor turns into unsetenv; a variable
  // set to "" is restored as "".
  if (const char* old = std::getenv(name.c_str())) previous_ = old;
  setenv(name.c_str(), value.c_str(), 1);
}

ScopedEnv::~ScopedEnv() {
  if (previous_) {
    setenv(name_.c_str(), previous_->c_str(), 1);
  } else {
    unsetenv(name_.c_str());
  }
}

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  // A file that fails to open leaves the stream unread, so the result is empty.
  bytes << in.rdbuf();
  return bytes.str();
}

void WriteAll(const std::string& path, const std::string& bytes) {
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}
