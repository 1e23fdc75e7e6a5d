// Scoped test surroundings: a fresh temporary folder, a current directory and an environment
// variable, each put back when the scope ends.
#pragma once

#include <optional>
#include <string>
#include <vector>

// A new empty folder under the system's temp folder, removed with everything in it.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& path() const { return path_; }
  // path() + "/" + relative
  std::string operator/(const std::string& relative) const { return path_ + "/" + relative; }
  // Writes the bytes to the file (missing parent folders created) and returns its path.
  std::string Write(const std::string& relative, const std::string& bytes) const;
  std::string Write(const std::string& relative, const std::vector<unsigned char>& bytes) const;

 private:
  std::string path_;
};

class ScopedCurrentDir {
 public:
  explicit ScopedCurrentDir(const std::string& dir);
  ~ScopedCurrentDir();
  ScopedCurrentDir(const ScopedCurrentDir&) = delete;
  ScopedCurrentDir& operator=(const ScopedCurrentDir&) = delete;

 private:
  std::string previous_;
};

class ScopedEnv {
 public:
  ScopedEnv(const std::string& name, const std::string& value);
  ~ScopedEnv();
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  std::string name_;
  std::optional<std::string> previous_;
};

// The whole file as bytes; "" when it cannot be read.
std::string ReadAll(const std::string& path);
// Writes the bytes, creating missing parent folders.
void WriteAll(const std::string& path, const std::string& bytes);
