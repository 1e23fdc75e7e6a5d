// Shared by the platform system tests: the platform started once per test program, and a
// scratch folder removed after each test.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/platform_once.h"

// Starts the platform once, then forgets every key, button, character and close request still pending.
void StartWithNoPendingInput();
// Every character waiting in the typed-character queue, in order.
std::vector<int> TakeTypedChars();

// A fresh empty folder under the system's temporary folder.
class ScratchDir {
 public:
  ScratchDir();
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::string operator/(const std::string& name) const { return (path_ / name).string(); }
  // Writes the bytes to the named file and returns its path.
  std::string Write(const std::string& name, const std::string& bytes) const;

 private:
  std::filesystem::path path_;
};

// Reads a whole file as bytes ("" when missing).
std::string ReadBytes(const std::string& path);
